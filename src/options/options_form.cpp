#include "options/options_form.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include "lobby/lobby_model.h"
#include "options/options_tabs.h"
#include "options/qt_lobby_ui.h"
#include "widgets/es_label.h"
#include "widgets/guarded.h"
#include "widgets/help_hook.h"
#include "widgets/start_marks.h"
#include "widgets/window_look.h"

namespace orv {

namespace {

constexpr int kOuterSize = 460;
const char* const kApplicationTitle = "Tavik's Orvanel";

// The tabs are drawn as buttons: raised, and pressed in while their page is in front.
const char* const kTabButtons =
    "QTabWidget::pane { border: 0; }"
    "QTabBar::tab { width: 141px; height: 26px; margin-right: 2px;"
    "  background: rgb(192,192,196); border: 2px outset rgb(220,220,224); }"
    "QTabBar::tab:selected { background: rgb(176,176,182); border: 2px inset rgb(220,220,224); }";

}  // namespace

OptionsForm::OptionsForm(std::unique_ptr<Random> random) : random(std::move(random)) {
  setObjectName(QStringLiteral("OptionsForm"));
  setWindowTitle(QLatin1String(kApplicationTitle));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  SetUpFixedWindow(this, InsideOf(kOuterSize, kOuterSize));
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setGeometry(2, 8, 450, 417);
  PageControl1->setStyleSheet(QLatin1String(kTabButtons));
  PageControl1->setFont(SerifFont(16, true));
  CreateTabs();
  PageControl1->tabBar()->setFocusPolicy(Qt::TabFocus);
  SetInitialSettings(Shared);
  CreateLobby();
  MarkStartStep("lobby, records grid shown");
  ShowSettings();
}

OptionsForm::~OptionsForm() = default;

// One widget a tab; the frame keeps their controls under the names the handlers use.
void OptionsForm::CreateTabs() {
  MarkStartStep("options form: frame");
  TabSheet1 = new PlayersTab(this);
  MarkStartStep("players tab");
  TabSheet2 = new SettingsTab;
  MarkStartStep("settings tab");
  TabSheet3 = new RecordsTab(this);
  MarkStartStep("records tab with its grid");
  PageControl1->addTab(TabSheet1, QString());
  PageControl1->addTab(TabSheet2, QString());
  PageControl1->addTab(TabSheet3, QString());
  Player1 = TabSheet1->Player1, Player2 = TabSheet1->Player2, Player3 = TabSheet1->Player3;
  HumanName = TabSheet1->HumanName;
  Partner = TabSheet1->Partner, Opponents = TabSheet1->Opponents;
  YourNameLabel = TabSheet1->YourNameLabel, StartLabel = TabSheet1->StartLabel;
  LangLabel = TabSheet2->LangLabel, RusLabel = TabSheet2->RusLabel;
  EngLabel = TabSheet2->EngLabel, AutoGameLabel = TabSheet2->AutoGameLabel;
  SpeedLabel = TabSheet2->SpeedLabel, ChangePicLabel = TabSheet2->ChangePicLabel;
  FourColourDeck = TabSheet2->FourColourDeck;
  Table1Label = TabSheet3->Table1Label, Table2Label = TabSheet3->Table2Label;
  SortGrid1 = TabSheet3->SortGrid1;
  ConnectPlayersTab();
  ConnectSettingsTab();
  SetUpKeyboard();
}

// Everything by keyboard: Tab reaches the tab headers (Left and Right then change the
// tab) and each tab's controls in reading order; the labels that act take Space and
// show a dotted frame while they have the focus.
void OptionsForm::SetUpKeyboard() {
  for (EsLabel* label : {Partner, Opponents, StartLabel, RusLabel, EngLabel, AutoGameLabel,
                         SpeedLabel, ChangePicLabel})
    label->SetKeyboardActivated(true);
  FourColourDeck->setFocusPolicy(Qt::StrongFocus);
  // One chain through the three tabs; the hidden tabs' controls are passed over.
  QWidget* const order[] = {PageControl1->tabBar(),
                            Partner,
                            Player1,
                            Opponents,
                            Player2,
                            Player3,
                            HumanName,
                            StartLabel,
                            RusLabel,
                            EngLabel,
                            AutoGameLabel,
                            SpeedLabel,
                            ChangePicLabel,
                            FourColourDeck,
                            SortGrid1};
  for (std::size_t k = 1; k < std::size(order); ++k) setTabOrder(order[k - 1], order[k]);
}

QString OptionsForm::LoadText(int id) const {
  return Module.Text(id + Shared.LanguageOffset);
}

void OptionsForm::ShowMessageDialog(const QString& line1, const QString& line2) {
  orv::ShowMessageDialog(this, Messages(), *random, line1, line2);
}

void OptionsForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (activated) return;
  activated = true;
  // The checks may show a message; the screen is up first.
  QTimer::singleShot(0, this, [this] {
    bool passed = false;
    Guarded(this, [this, &passed] { passed = !startChecks || startChecks(); });
    if (!passed) QCoreApplication::exit(1);
  });
}

void OptionsForm::FocusName() {
  PageControl1->setCurrentIndex(0);
  HumanName->setFocus();
}

void OptionsForm::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      close();
      break;
    case Qt::Key_F1:
      OpenHelpTopic(QStringLiteral("Intro"));
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // The keyboard's way to Start, from wherever the focus is on the players tab.
      if (PageControl1->currentIndex() != 0) {
        QWidget::keyPressEvent(event);
        return;
      }
      Guarded(this, [this] { StartLabelClick(); });
      break;
    default:
      if (LobbyKey(this, event->key())) break;
      QWidget::keyPressEvent(event);
      return;
  }
  event->accept();
}

bool OptionsForm::eventFilter(QObject* watched, QEvent* event) {
  if (RecordsTitleClick(watched, event)) return true;
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (LobbyKey(watched, key)) return true;
    if (key == Qt::Key_Escape || key == Qt::Key_F1 ||
        ((key == Qt::Key_Return || key == Qt::Key_Enter) && PageControl1->currentIndex() == 0)) {
      keyPressEvent(static_cast<QKeyEvent*>(event));
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void OptionsForm::closeEvent(QCloseEvent* event) {
  Module.Free();
  event->accept();
}

}  // namespace orv
