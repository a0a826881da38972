// The names of the game's windows, menus and controls, in one place: they are the controls'
// object names, the keys of the language switch's captions (texts.h) and what the tests look
// the controls up by. Nothing else spells them.
#pragma once

#include <array>

namespace quib::names {

// --- the windows -----------------------------------------------------------------
inline constexpr const char* mainWindow = "mainWindow";
inline constexpr const char* statisticsWindow = "statisticsWindow";
inline constexpr const char* moneyWindow = "moneyWindow";
inline constexpr const char* moneyRulesWindow = "moneyRulesWindow";
inline constexpr const char* rulesWindow = "rulesWindow";
inline constexpr const char* diceWindow = "diceWindow";
inline constexpr const char* reviewWindow = "reviewWindow";

// --- the main window ---------------------------------------------------------------
// The free area left of the board, where the dice, the squares and the history are drawn.
inline constexpr const char* diceArea = "diceArea";
inline constexpr const char* board = "board";
inline constexpr const char* hintOverlay = "hintOverlay";
inline constexpr const char* rollButton = "rollButton";
inline constexpr const char* pointsLabel = "pointsLabel";
inline constexpr const char* messageLabel = "messageLabel";
// The menu bar: the game menu, the options menu and the entries of the bar itself.
inline constexpr const char* menuBar = "menuBar";
inline constexpr const char* gameMenu = "gameMenu";
inline constexpr const char* newGameAction = "newGameAction";
inline constexpr const char* exitAction = "exitAction";
// Opens the review of the last game kept.
inline constexpr const char* reviewAction = "reviewAction";
inline constexpr const char* optionsMenu = "optionsMenu";
inline constexpr const char* borderlessAction = "borderlessAction";
// Switches between the Y and the T setup; its caption names the setup it switches to.
inline constexpr const char* setupAction = "setupAction";
inline constexpr const char* statisticsAction = "statisticsAction";
inline constexpr const char* rulesAction = "rulesAction";
inline constexpr const char* diceAction = "diceAction";
inline constexpr const char* moneyAction = "moneyAction";
inline constexpr const char* languageAction = "languageAction";
inline constexpr const char* hintAction = "hintAction";
// The window's size, in the options menu of the desktop's window (a browser zooms by itself).
inline constexpr const char* zoomInAction = "zoomInAction";
inline constexpr const char* zoomOutAction = "zoomOutAction";
inline constexpr const char* zoomResetAction = "zoomResetAction";

// --- the statistics window -----------------------------------------------------------
// The five values, each a label beside its caption: games won, lost and in total, the percent
// won, the points.
inline constexpr std::array<const char*, 5> statisticsLabels{
    "statisticsWonLabel", "statisticsLostLabel", "statisticsTotalLabel", "statisticsPercentLabel",
    "statisticsPointsLabel"};
inline constexpr std::array<const char*, 5> statisticsCaptions{
    "statisticsWonCaption", "statisticsLostCaption", "statisticsTotalCaption",
    "statisticsPercentCaption", "statisticsPointsCaption"};
// The bars of the games won and lost.
inline constexpr const char* chart = "chart";

// --- the money window ------------------------------------------------------------------
inline constexpr const char* betLabel = "betLabel";
inline constexpr const char* betBox = "betBox";
inline constexpr const char* creditLabel = "creditLabel";
inline constexpr const char* creditBox = "creditBox";
// Raises the bet with the left mouse button, lowers it with the right one.
inline constexpr const char* betButton = "betButton";
inline constexpr const char* moneyMessageLabel = "moneyMessageLabel";
inline constexpr const char* moneyRulesAction = "moneyRulesAction";

// --- the money-rules window ----------------------------------------------------------------
inline constexpr const char* moneyRulesLines = "moneyRulesLines";

// --- the rules window ------------------------------------------------------------------
inline constexpr const char* rulesBox = "rulesBox";

// --- the review window ---------------------------------------------------------------
inline constexpr const char* reviewBoard = "reviewBoard";
inline constexpr const char* reviewChart = "reviewChart";
// The lines of the decision shown, and the summary of the game.
inline constexpr const char* reviewLines = "reviewLines";
inline constexpr const char* reviewSummary = "reviewSummary";

// --- buttons that more than one window has -------------------------------------------------
// OK: in the statistics, the money and the money-rules window.
inline constexpr const char* okButton = "okButton";
// Clears the results in the statistics window, the bet in the money window.
inline constexpr const char* clearButton = "clearButton";

} // namespace quib::names
