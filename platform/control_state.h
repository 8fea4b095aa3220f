// Inside the layer only: the state a control keeps in its window's user data, made when the
// control is created and freed when it is destroyed.
#pragma once
#include "platform/window.h"

template <class State>
State* ControlStateOf(Window* w) {
    return reinterpret_cast<State*>(WinUserData(w));
}

// Makes the state at MsgCreate and frees it at MsgDestroy; true when the message was one of the
// two, which the control's procedure then answers with 0.
template <class State>
bool KeepControlState(Window* w, unsigned msg) {
    if (msg == MsgCreate) {
        SetWinUserData(w, LParam(new State));
        return true;
    }
    if (msg == MsgDestroy) {
        State* s = ControlStateOf<State>(w);
        SetWinUserData(w, 0);
        delete s;
        return true;
    }
    return false;
}
