// The game's sound events, played as wave/MIDI files, beep melodies or not at all.
#pragma once

enum SoundEvent : int {
    SoundDice = 0,
    SoundHumanCombination = 1,
    SoundComputerCombination = 2,
    SoundHumanPlays = 3,
    SoundOpponentChosen = 4,
    SoundMatchWon = 5,
    SoundMatchLost = 6,
    SoundMelodyTest = 7,
};
void PlaySoundEvent(int event);
