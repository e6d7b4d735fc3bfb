// The second and third tabs: the settings and the language, the records grid; and
// ApplyLanguage, which captions the whole screen.
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLocale>
#include <QTabWidget>
#include <QTableWidget>

#include "lobby/es_label.h"
#include "lobby/guarded.h"
#include "lobby/help_hook.h"
#include "lobby/options_form.h"
#include "lobby/window_look.h"

namespace orv {

namespace {

// ApplyLanguage loads the kRosterSize computer players' names for the seat boxes from consecutive
// texts starting at this number.
constexpr int kFirstRosterText = 101;

// Every label gets a bold serif font of the given pixel size and centred text; callers re-align
// where needed, as LangLabel does.
EsLabel* MakeSwitch(QWidget* tab, QRect place, const char* name, ColorScheme scheme, int pixels) {
  auto* label = new EsLabel(tab, scheme);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(place);
  label->setFont(SerifFont(pixels, true));
  label->SetAlignment(Qt::AlignCenter);
  return label;
}

void MakeBevel(QWidget* tab, int left, int top, int width) {
  auto* line = new QFrame(tab);
  line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  line->setGeometry(left, top, width, 2);
}

// Gold marks a switch that is on, and the Windows scheme marks one that is off.
ColorScheme OnOff(bool on) { return on ? ColorScheme::Gold : ColorScheme::Windows; }

}  // namespace

QWidget* OptionsForm::CreateSettingsTab() {
  auto* tab = new QWidget;
  tab->setObjectName(QStringLiteral("TabSheet2"));
  // The labels are only placed and coloured here. Their captions come from ApplyLanguage and their
  // on/off colours from ShowSettings.
  LangLabel = MakeSwitch(tab, QRect(4, 20, 177, 39), "LangLabel", ColorScheme::Steel, 24);
  LangLabel->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
  RusLabel = MakeSwitch(tab, QRect(182, 0, 241, 35), "RusLabel", ColorScheme::Gold, 24);
  EngLabel = MakeSwitch(tab, QRect(182, 44, 241, 35), "EngLabel", ColorScheme::Windows, 24);
  MakeBevel(tab, 8, 86, 429);
  AutoGameLabel = MakeSwitch(tab, QRect(4, 100, 429, 70), "AutoGameLabel", ColorScheme::Gold, 19);
  MakeBevel(tab, 4, 186, 429);
  SpeedLabel = MakeSwitch(tab, QRect(4, 201, 429, 70), "SpeedLabel", ColorScheme::Steel, 22);
  MakeBevel(tab, 4, 282, 429);
  ChangePicLabel = MakeSwitch(tab, QRect(4, 300, 429, 70), "ChangePicLabel", ColorScheme::Gold, 22);
  // Every click handler below is wrapped so that it runs through Guarded with this form.
  auto guard = [this](auto action) { return [this, action] { Guarded(this, action); }; };
  // Each switch first changes Shared and then repaints, so its colour or its delay caption follows
  // the new value at once.
  connect(AutoGameLabel, &EsLabel::Clicked, this, guard([this] {
            AutoGameLabelClick(Shared);
            ShowSettings();
          }));
  connect(ChangePicLabel, &EsLabel::Clicked, this, guard([this] {
            ChangePicLabelClick(Shared);
            ShowSettings();
          }));
  connect(SpeedLabel, &EsLabel::Clicked, this, guard([this] {
            SpeedLabelClick(Shared);
            ShowMoveDelay();
          }));
  // A click on any of the three language labels, the title label included, makes the same switch.
  for (EsLabel* label : {LangLabel, RusLabel, EngLabel})
    connect(label, &EsLabel::Clicked, this, guard([this] { RusLabelClick(); }));
  return tab;
}

QWidget* OptionsForm::CreateRecordsTab() {
  auto* tab = new QWidget;
  tab->setObjectName(QStringLiteral("TabSheet3"));
  Table1Label = MakeSwitch(tab, QRect(8, -2, 429, 35), "Table1Label", ColorScheme::Steel, 22);
  Table2Label = MakeSwitch(tab, QRect(4, 30, 429, 35), "Table2Label", ColorScheme::Steel, 18);
  // The grid has four columns whose titles ApplyLanguage sets from texts 19 to 22. Its cells
  // cannot be edited, the row header is hidden and the columns share the width.
  SortGrid1 = new QTableWidget(4, 4, tab);
  SortGrid1->setObjectName(QStringLiteral("SortGrid1"));
  SortGrid1->setGeometry(0, 70, 441, 305);
  SortGrid1->setFont(SerifFont(16));
  SortGrid1->verticalHeader()->hide();
  SortGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  SortGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  SortGrid1->horizontalHeader()->setFont(SerifFont(16, true));
  return tab;
}

void OptionsForm::ShowSettings() {
  AutoGameLabel->SetScheme(OnOff(Shared.AutoGame));
  ChangePicLabel->SetScheme(OnOff(Shared.PictureChange));
  // Russian and English always get opposite schemes, so exactly one of them shows gold.
  RusLabel->SetScheme(OnOff(RusLabelSelected(Shared)));
  EngLabel->SetScheme(OnOff(!RusLabelSelected(Shared)));
}

void OptionsForm::ShowMoveDelay() {
  // The locale's decimal point goes into the delay text. A point with no Latin-1 form gives 0 from
  // toLatin1, and '.' is used instead.
  const char separator = QLocale().decimalPoint().at(0).toLatin1();
  const QString delay = QString::fromStdString(MoveDelayText(Shared.MoveDelay, separator ? separator : '.'));
  SpeedLabel->SetCaption(LoadText(12) + QLatin1Char('\n') + LoadText(13) + QLatin1Char(' ') + delay +
                         QLatin1Char(' ') + LoadText(14));
}

void OptionsForm::RusLabelClick() {
  // After the shared change, the switches are repainted and every caption is reloaded in the new
  // language.
  orv::RusLabelClick(Shared);
  ShowSettings();
  ApplyLanguage();
}

void OptionsForm::ApplyLanguage() {
  // The message defaults are reset first, so a dialog shown after a language switch uses the new
  // language's texts.
  SetDefaultMessageTexts(Messages());
  setWindowTitle(LoadText(1));
  for (int tab = 0; tab < 3; ++tab) PageControl1->setTabText(tab, LoadText(2 + tab));
  Partner->SetCaption(LoadText(5));
  Opponents->SetCaption(LoadText(6));
  YourNameLabel->SetCaption(LoadText(7));
  StartLabel->SetCaption(LoadText(8));
  AutoGameLabel->SetCaption(LoadText(9) + QLatin1Char('\r') + LoadText(10) + QLatin1Char('\r') + LoadText(11));
  ChangePicLabel->SetCaption(LoadText(15) + QLatin1Char('\r') + LoadText(16));
  Table1Label->SetCaption(LoadText(17));
  Table2Label->SetCaption(LoadText(18));
  QStringList titles;
  for (int column = 0; column < 4; ++column) titles << LoadText(19 + column);
  SortGrid1->setHorizontalHeaderLabels(titles);
  LangLabel->SetCaption(LoadText(23));
  EngLabel->SetCaption(LoadText(24));
  RusLabel->SetCaption(LoadText(25));
  // The seat boxes are cleared and refilled with the roster names in the new language. This loses
  // their selection, so the seats are shown again below.
  AllPlayers.clear();
  for (int k = 0; k < kRosterSize; ++k) AllPlayers << LoadText(kFirstRosterText + k);
  for (QComboBox* box : {Player1, Player2, Player3}) {
    box->clear();
    box->addItems(AllPlayers);
  }
  SetHelpFile(Shared.LanguageOffset == 0 ? QStringLiteral("RusOrva.html") : QStringLiteral("EngOrva.html"));
  // Once a game has been counted, the seats are drawn at random; before the first game they are
  // set to 13, 24 and 6 for seats 1 to 3.
  if (Shared.GameCount != 0) {
    ChooseRandomPlayers();
  } else {
    Shared.SeatPlayers = {0, 13, 24, 6};
    ShowSeatPlayers();
  }
  // The delay caption is rebuilt last because it combines three texts with the current delay.
  ShowMoveDelay();
}

}  // namespace orv
