#pragma once

#include "platform/scene/Texts.h"

/// The ids of the board screen's texts.
namespace Game::Runtime::BoardTexts {

inline constexpr const char* Play = "board.play";
inline constexpr const char* Pass = "board.pass";
inline constexpr const char* ConfirmPass = "board.confirmPass";
inline constexpr const char* Wait = "board.wait";
inline constexpr const char* YourTurn = "board.yourTurn";
inline constexpr const char* AiTurn = "board.aiTurn";
/// The points gained are its argument.
inline constexpr const char* WordScore = "board.wordScore";
inline constexpr const char* PlaceAtLeastTwoLetters = "board.placeAtLeastTwoLetters";
inline constexpr const char* PlaceALetterAtTheCenter = "board.placeALetterAtTheCenter";
inline constexpr const char* InvalidPlacement = "board.invalidPlacement";
inline constexpr const char* InvalidAlignment = "board.invalidAlignment";
/// The unknown word is its argument.
inline constexpr const char* InvalidWord = "board.invalidWord";
inline constexpr const char* PassYourTurn = "board.passYourTurn";

} // namespace Game::Runtime::BoardTexts
