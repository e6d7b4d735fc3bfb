// The program's texts by name. Every text shown comes from the resource module's text
// table, in the interface's language (rules/language_texts.h). The ids a module must
// hold are kUsedTextIds.
#pragma once

#include <array>

namespace orv {

struct TextIdRange {
  int First, Last;
};
// 26..30, 40, 44, 47..50, 60, 89, 90, 99 and 100 are shown nowhere.
inline constexpr std::array<TextIdRange, 8> kUsedTextIds{
    {{1, 25}, {31, 39}, {41, 43}, {45, 46}, {51, 59}, {61, 88}, {91, 98}, {101, 231}}};
inline constexpr int kLastTextId = 231;

// The options screen.
inline constexpr int kTextFormCaption = 1;
inline constexpr int kTextFirstTabCaption = 2;  // Players, Settings, Records: 2..4
inline constexpr int kTextPartner = 5;
inline constexpr int kTextOpponents = 6;
inline constexpr int kTextYourName = 7;
inline constexpr int kTextStart = 8;
inline constexpr int kTextFirstAutoGameLine = 9;  // three lines: 9..11
inline constexpr int kTextSpeed = 12;
inline constexpr int kTextSpeedPause = 13;
inline constexpr int kTextSpeedSeconds = 14;
inline constexpr int kTextFirstChangePicLine = 15;  // two lines: 15, 16
inline constexpr int kTextRecordsTitle1 = 17;
inline constexpr int kTextRecordsTitle2 = 18;
inline constexpr int kTextFirstColumnTitle = 19;  // #, Player, Games, Points: 19..22
inline constexpr int kTextLanguage = 23;
inline constexpr int kTextEnglish = 24;
inline constexpr int kTextRussian = 25;

// The table.
inline constexpr int kTextTableCaption = 31;     // followed by the game number
inline constexpr int kTextFirstPlayString = 32;  // the table's eight status words: 32..39
inline constexpr int kTextLeaveWithEsc = 41;
inline constexpr int kTextPaused = 42;
inline constexpr int kTextPlayGoesOn = 43;
inline constexpr int kTextNarrowScreen1 = 45;  // always without the offset
inline constexpr int kTextNarrowScreen2 = 46;
inline constexpr int kTextCardsInHand = 51;
inline constexpr int kTextAsksForNewDeal = 52;
inline constexpr int kTextThrowsCardsIn = 53;  // the reasons follow: 54..56
inline constexpr int kTextDealAgain = 57;
inline constexpr int kTextGetsPartnersTrump = 58;
inline constexpr int kTextGiveBackPlainCard = 59;
inline constexpr int kTextPassesSingleTrump = 68;
inline constexpr int kTextWeakHand1 = 69;
inline constexpr int kTextWeakHand2 = 70;
inline constexpr int kTextKeepCards = 74;
inline constexpr int kTextGameOver = 77;            // without the offset: both languages
inline constexpr int kTextFirstRussianRemark = 78;  // eleven remarks between deals: 78..88
inline constexpr int kRussianRemarks = 11;
inline constexpr int kTextFirstEnglishRemark = 81;  // seven of them in English: 81..87
inline constexpr int kEnglishRemarks = 7;

// Messages and the password dialog.
inline constexpr int kTextMessageTitle = 61;
inline constexpr int kTextSavedGame1 = 62;
inline constexpr int kTextSavedGame2 = 63;
inline constexpr int kTextDelete1 = 64;
inline constexpr int kTextDelete2 = 65;
inline constexpr int kTextNewPassword1 = 66;
inline constexpr int kTextNewPassword2 = 67;
inline constexpr int kTextFirstYes = 71;  // the accepting label: 71, 72 or 73
inline constexpr int kYesTexts = 3;
inline constexpr int kTextNoName = 75;
inline constexpr int kTextWrongPassword = 76;
inline constexpr int kTextPasswordTitle = 91;
inline constexpr int kTextPasswordPrompt = 92;
inline constexpr int kTextPasswordDone = 93;
inline constexpr int kTextPasswordClose = 94;
inline constexpr int kTextConfirmPrompt = 95;
inline constexpr int kTextConfirmDone = 96;
inline constexpr int kTextConfirmCancel = 97;
inline constexpr int kTextNewPasswordTitle = 98;

// The computer players' names: player k (1..25) at kTextRosterBase + k.
inline constexpr int kTextRosterBase = 100;

// The results store and the saved game.
inline constexpr int kTextStoreMovedAside = 126;
inline constexpr int kTextStoreNotSaved = 127;
inline constexpr int kTextSavedGameDamaged1 = 128;
inline constexpr int kTextSavedGameDamaged2 = 129;
inline constexpr int kTextFolderNotWritable = 130;
inline constexpr int kTextDiskFull = 131;
inline constexpr int kTextNotWritten = 132;

// Card names in short: the eight rank words, space-separated (queen, jack, ace, ten,
// king, nine, eight, seven).
inline constexpr int kTextRankWords = 133;

// The result lines after a deal and a match ("%1".. filled in).
inline constexpr int kTextDealResult = 134;      // points, points, penalty, score, score
inline constexpr int kTextPenaltyForYou = 135;   // the human's side's new penalty points
inline constexpr int kTextPenaltyForThem = 136;  // the other side's
inline constexpr int kTextPenaltyForNobody = 137;
inline constexpr int kTextYouWin = 138;   // partner, loser's score, winners' score
inline constexpr int kTextTheyWin = 139;  // opponent, opponent, loser's score, winners' score

// The hint.
inline constexpr int kTextHintKey = 140;
inline constexpr int kTextHintThinking = 141;
inline constexpr int kTextHint = 142;     // card, expected points
inline constexpr int kTextWorking = 172;  // while the review of a deal is worked out
// "point points points": the word after 1, after 2..4 and after 5 or more, as a language
// counts (LanguageTexts::Count).
inline constexpr int kTextPointWords = 173;

// The review of a deal.
inline constexpr int kTextReviewKey = 143;
inline constexpr int kTextReviewTitle = 144;
inline constexpr int kTextReviewBest = 145;
inline constexpr int kTextReviewTaken = 146;
inline constexpr int kTextReviewMistake = 147;  // trick, card, "N points", better card
inline constexpr int kTextReviewNoMistake = 148;
inline constexpr int kTextReviewUnavailable = 149;

// Why a card is blocked: trump led (150), suit 1..3 led (151..153), the opening side's
// trump lead (154).
inline constexpr int kTextMustPlayTrump = 150;
inline constexpr int kTextMustFollowFirst = 151;
inline constexpr int kTextNoTrumpLead = 154;

// The last trick.
inline constexpr int kTextNoTrickYet = 155;
inline constexpr int kTextLastTrickTaker = 156;  // the taker's name

// The exchange, in the card dialog.
inline constexpr int kTextYouReceive = 157;  // the trump received
inline constexpr int kTextTrumpNotGiven = 158;

// Card names in full and what a screen reader is told.
inline constexpr int kTextRankNames = 159;  // eight words, as kTextRankWords
inline constexpr int kTextSuitNames = 160;  // clubs, spades, hearts, diamonds
inline constexpr int kTextCardName = 161;   // rank, suit
inline constexpr int kTextTrump = 162;
inline constexpr int kTextCanBePlayed = 163;
inline constexpr int kTextCannotBePlayed = 164;   // the reason
inline constexpr int kTextPenaltyPointsOf = 165;  // name, name, number
inline constexpr int kTextToPlay = 166;           // name
inline constexpr int kTextSelected = 167;         // card name
inline constexpr int kTextCardPointsOf = 168;     // name, name, number
inline constexpr int kTextYourCards = 169;
inline constexpr int kTextLastTrick = 170;

// The settings tab's four-colour deck (blue diamonds, green clubs).
inline constexpr int kTextFourColourDeck = 171;
// The settings tab's motion and quick pace.
inline constexpr int kTextCardMotion = 174;
inline constexpr int kTextQuickPace = 175;

// The whole deal (key T): its title, a trick's number, who led it, who took it and its
// points, how to close it.
inline constexpr int kTextWholeDeal = 176;
inline constexpr int kTextTrickNumber = 177;  // number
inline constexpr int kTextLedBy = 178;        // name
inline constexpr int kTextTakenBy = 179;      // name, "N points"
inline constexpr int kTextWholeDealClose = 180;
// Quick pace: the deal's result on the table.
inline constexpr int kTextAnyKeyGoesOn = 181;
// The settings tab's sounds; the status bar's note when M turns them off or on at the table.
inline constexpr int kTextSound = 182;
inline constexpr int kTextSoundMuted = 183;
inline constexpr int kTextSoundOn = 184;
// The review's last line: T shows the whole deal beside it.
inline constexpr int kTextReviewDealKey = 185;

// A deal played again: its result, the review's keys (F3, F4, F5), the window's title.
inline constexpr int kTextReplayOver = 186;
inline constexpr int kTextReviewKeys = 187;
inline constexpr int kTextReplayCaption = 188;
// Deal files: the file dialogs' titles and filter; a file not read (its name), the line
// at fault (number, the problem: one text a problem, in DealFileProblem's order).
inline constexpr int kTextOpenDealTitle = 189;
inline constexpr int kTextSaveDealTitle = 190;
inline constexpr int kTextSaveMatchTitle = 191;
inline constexpr int kTextDealFiles = 192;
inline constexpr int kTextDealFileUnread = 193;
inline constexpr int kTextDealFileLine = 194;
inline constexpr int kTextFirstDealFileProblem = 195;  // 195..204
inline constexpr int kTextFileNotWritten = 205;        // the reason
inline constexpr int kTextFileSaved = 206;             // the file's name

// The settings tab: the strong computer players in the partner's and the opponents' seats.
inline constexpr int kTextStrongPartner = 207;
inline constexpr int kTextStrongOpponents = 208;

// A player's statistics window (Enter or a double-click in the records).
inline constexpr int kTextStatisticsOf = 209;  // name
inline constexpr int kTextMatches = 210;
inline constexpr int kTextWon = 211;
inline constexpr int kTextLost = 212;
inline constexpr int kTextAveragePenalty = 213;
inline constexpr int kTextBestPartner = 214;
inline constexpr int kTextWorstPartner = 215;
inline constexpr int kTextAgainstClassic = 216;
inline constexpr int kTextAgainstStrong = 217;
inline constexpr int kTextPenaltyDifference = 218;  // how many matches
inline constexpr int kTextNoPartnerYet = 219;
inline constexpr int kTextWonOf = 220;  // won, matches
inline constexpr int kTextStatisticsKey = 221;
inline constexpr int kTextClose = 222;

// The hint with the deals its card is best in: card, expected points, deals best in, "of N
// deals" (the forms of kTextDealWords).
inline constexpr int kTextHintBestIn = 223;
inline constexpr int kTextDealWords = 224;
// The hint's panel (S): its title (the number of deals), how to close it.
inline constexpr int kTextHintPanelTitle = 225;
inline constexpr int kTextHintPanelClose = 226;
// The review on what the human could know: his first mistake (trick, card, "N points",
// the better card), none, the costly card that was right on what he knew (trick, card,
// "N points", the card that kept them).
inline constexpr int kTextReviewKnownMistake = 227;
inline constexpr int kTextReviewKnownNoMistake = 228;
inline constexpr int kTextReviewUnlucky = 229;
// A continued deal: the trick its review starts at, the best play from there.
inline constexpr int kTextReviewContinuedBest = 230;
// A deal file passed by a later start of the program while the table or a dialog is open:
// how to open it afterwards (under the file's name).
inline constexpr int kTextDealFileAfterTable = 231;

}  // namespace orv
