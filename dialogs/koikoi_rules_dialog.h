// The こいこいのルール dialog (KOIRULE): a row of choices for each rule option of こいこい; 了解
// keeps them in the settings file, 取消 leaves them as they were. A match under way keeps the
// options it began with; the next match takes the new ones.
#pragma once

struct Window;

// The option's name and the text of each of its choices, as the dialog and the score table
// show them; "" out of range.
const char* KoikoiOptionName(int option);
const char* KoikoiChoiceName(int option, int choice);
// The control of an option's choice: 400 + 10 × option + choice.
inline int KoikoiChoiceControl(int option, int choice) { return 400 + 10 * option + choice; }

void ShowKoikoiRulesDialog(Window* owner);
