// The second and third tabs: the settings and the language, the records grid; and
// ApplyLanguage, which captions the whole screen.
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLocale>
#include <QTabWidget>
#include <QTableWidget>

#include "lobby/lobby_model.h"
#include "options/options_form.h"
#include "options/options_form_controls.h"
#include "widgets/es_label.h"
#include "widgets/guarded.h"
#include "widgets/help_hook.h"
#include "widgets/window_look.h"

namespace orv {

namespace {

QString FromUtf8(const std::string& text) {
  return QString::fromStdString(text);
}

char DecimalSeparator() {
  const char separator = QLocale().decimalPoint().at(0).toLatin1();
  return separator ? separator : '.';
}

ColorScheme OnOff(bool on) {
  return on ? ColorScheme::Gold : ColorScheme::Windows;
}

}  // namespace

QWidget* OptionsForm::CreateSettingsTab() {
  auto* tab = new QWidget;
  tab->setObjectName(QStringLiteral("TabSheet2"));
  LangLabel =
      MakeEsLabel(tab, ColorScheme::Steel, QRect(4, 20, 177, 39), "LangLabel", SerifFont(24, true));
  LangLabel->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
  RusLabel =
      MakeEsLabel(tab, ColorScheme::Gold, QRect(182, 0, 241, 35), "RusLabel", SerifFont(24, true));
  EngLabel = MakeEsLabel(tab, ColorScheme::Windows, QRect(182, 44, 241, 35), "EngLabel",
                         SerifFont(24, true));
  MakeBevel(tab, 8, 86, 429);
  AutoGameLabel = MakeEsLabel(tab, ColorScheme::Gold, QRect(4, 100, 429, 70), "AutoGameLabel",
                              SerifFont(19, true));
  MakeBevel(tab, 4, 186, 429);
  SpeedLabel = MakeEsLabel(tab, ColorScheme::Steel, QRect(4, 201, 429, 70), "SpeedLabel",
                           SerifFont(22, true));
  MakeBevel(tab, 4, 282, 429);
  ChangePicLabel = MakeEsLabel(tab, ColorScheme::Gold, QRect(4, 300, 429, 70), "ChangePicLabel",
                               SerifFont(22, true));
  auto guard = [this](auto action) { return [this, action] { Guarded(this, action); }; };
  connect(AutoGameLabel, &EsLabel::Clicked, this, guard([this] {
            lobby->AutoGameLabelClick();
            ShowSettings();
          }));
  connect(ChangePicLabel, &EsLabel::Clicked, this, guard([this] {
            lobby->ChangePicLabelClick();
            ShowSettings();
          }));
  connect(SpeedLabel, &EsLabel::Clicked, this, guard([this] {
            lobby->SpeedLabelClick();
            ShowMoveDelay();
          }));
  for (EsLabel* label : {LangLabel, RusLabel, EngLabel})
    connect(label, &EsLabel::Clicked, this, guard([this] { RusLabelClick(); }));
  return tab;
}

QWidget* OptionsForm::CreateRecordsTab() {
  auto* tab = new QWidget;
  tab->setObjectName(QStringLiteral("TabSheet3"));
  Table1Label = MakeEsLabel(tab, ColorScheme::Gold, QRect(8, -2, 429, 35), "Table1Label",
                            SerifFont(27, true));
  Table2Label = MakeEsLabel(tab, ColorScheme::Gold, QRect(4, 30, 429, 35), "Table2Label",
                            SerifFont(28, true));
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
  RusLabel->SetScheme(OnOff(RusLabelSelected(Shared)));
  EngLabel->SetScheme(OnOff(!RusLabelSelected(Shared)));
}

void OptionsForm::ShowMoveDelay() {
  SpeedLabel->SetCaption(FromUtf8(lobby->SpeedCaption(DecimalSeparator())));
}

void OptionsForm::RusLabelClick() {
  if (Shared.ResumeControlsLocked) return;
  orv::RusLabelClick(Shared);
  ShowSettings();
  ApplyLanguage();
}

void OptionsForm::ApplyLanguage() {
  SetDefaultMessageTexts(Messages());
  const LanguageCaptions c = lobby->ApplyLanguage(DecimalSeparator());
  setWindowTitle(FromUtf8(c.FormCaption));
  for (int tab = 0; tab < 3; ++tab) PageControl1->setTabText(tab, FromUtf8(c.TabCaptions[tab]));
  Partner->SetCaption(FromUtf8(c.Partner));
  Opponents->SetCaption(FromUtf8(c.Opponents));
  YourNameLabel->SetCaption(FromUtf8(c.YourName));
  StartLabel->SetCaption(FromUtf8(c.Start));
  AutoGameLabel->SetCaption(FromUtf8(c.AutoGame));
  ChangePicLabel->SetCaption(FromUtf8(c.ChangePic));
  Table1Label->SetCaption(FromUtf8(c.Table1));
  Table2Label->SetCaption(FromUtf8(c.Table2));
  QStringList titles;
  for (const std::string& title : c.ColumnTitles) titles << FromUtf8(title);
  SortGrid1->setHorizontalHeaderLabels(titles);
  LangLabel->SetCaption(FromUtf8(c.LangLabel));
  EngLabel->SetCaption(FromUtf8(c.EngLabel));
  RusLabel->SetCaption(FromUtf8(c.RusLabel));
  AllPlayers.clear();
  for (const std::string& name : lobby->AllPlayers()) AllPlayers << FromUtf8(name);
  for (QComboBox* box : {Player1, Player2, Player3}) {
    box->clear();
    box->addItems(AllPlayers);
  }
  SetHelpFile(FromUtf8(c.HelpFile));
  ShowSeatPlayers();
  SpeedLabel->SetCaption(FromUtf8(c.Speed));
}

}  // namespace orv
