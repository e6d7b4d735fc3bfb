/*
 * Builds a modal dialog of one player's statistics: a heading, a grid of eight caption and figure
 * pairs, a label with the figures as text that is never shown, a chart of penalty differences and
 * a Close button that accepts the dialog. PenaltyChart draws one bar per difference, green above
 * the middle line for zero or more and red below it for less. The scale is set so that the largest
 * difference reaches the plot's top or bottom edge. The dialog's layout fixes the window to the
 * size its contents need.
 */
#include "options/statistics_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "match/result_texts.h"
#include "rules/text_ids.h"
#include "widgets/window_look.h"

namespace orv {
namespace {

constexpr int kSmallestScale = 6;  // the chart's scale: at least this many points each way

QString FromUtf8(const std::string& text) {
  return QString::fromStdString(text);
}

QLabel* MakeLabel(QWidget* parent, const QString& text, int pixels, bool bold,
                  const QColor& colour) {
  auto* label = new QLabel(text, parent);
  label->setFont(SerifFont(pixels, bold));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  return label;
}

}  // namespace

PenaltyChart::PenaltyChart(std::vector<int> differences, QWidget* parent)
    : QWidget(parent), differences(std::move(differences)) {
  setObjectName(QStringLiteral("PenaltyChart"));
  // The chart never shrinks below its own size hint.
  setMinimumSize(sizeHint());
}

void PenaltyChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(rect(), Qt::white);
  painter.setPen(QColor(192, 192, 192));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  int scale = kSmallestScale;
  // The scale is the largest difference either way, but never below 6: for {3, -9} it is 9, and
  // for {2, -4} it stays 6.
  for (const int d : differences) scale = std::max(scale, std::abs(d));
  const QFont font = SerifFont(12);
  painter.setFont(font);
  // The label column is as wide as "+00" plus 6 pixels, which leaves room for a sign and two
  // digits.
  const int labelWidth = QFontMetrics(font).horizontalAdvance(QStringLiteral("+00")) + 6;
  const QRect plot = rect().adjusted(labelWidth, 8, -8, -8);
  const int middle = plot.top() + plot.height() / 2;
  // Pixels per point. With a plot 100 pixels high and a scale of 10, each point is 5 pixels and
  // ±10 reaches the dotted edge lines.
  const double unit = (plot.height() / 2.0) / scale;
  // The scale at the left: the largest difference either way, and 0.
  painter.setPen(QColor(64, 64, 64));
  for (const int value : {scale, 0, -scale}) {
    const int y = middle - int(value * unit);
    // Positive values get a "+"; zero and negative values keep their own form, and the hyphen is
    // then drawn as a true minus sign.
    QString text = value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value);
    painter.drawText(QRect(0, y - 8, labelWidth - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
                     text.replace(QLatin1Char('-'), QChar(0x2212)));
  }
  painter.setPen(QPen(QColor(128, 128, 128), 1, Qt::DotLine));
  painter.drawLine(plot.left(), plot.top(), plot.right(), plot.top());
  painter.drawLine(plot.left(), plot.bottom(), plot.right(), plot.bottom());
  painter.setPen(QColor(0, 0, 0));
  painter.drawLine(plot.left(), middle, plot.right(), middle);
  // With no differences the scale and the lines are still drawn.
  if (differences.empty()) return;
  // The width is split into kChartMatches slots, so bars fill from the left and fewer matches
  // leave the right end blank. Each bar is two pixels narrower than its slot, but at least 2 wide,
  // and starts one pixel in.
  const double slot = double(plot.width()) / double(kChartMatches);
  const int bar = std::max(2, int(slot) - 2);
  for (std::size_t k = 0; k < differences.size(); ++k) {
    const int d = differences[k];
    const int left = plot.left() + int(k * slot) + 1;
    // A difference of 0 still shows as a one-pixel green bar.
    const int height = std::max(1, int(std::abs(d) * unit));
    const QRect r =
        d >= 0 ? QRect(left, middle - height, bar, height) : QRect(left, middle + 1, bar, height);
    painter.fillRect(r, d >= 0 ? QColor(0, 128, 0) : QColor(176, 0, 0));
  }
}

StatisticsWindow::StatisticsWindow(QWidget* parent, const QString& name, const PlayerStatistics& s,
                                   const LanguageTexts& texts,
                                   const std::vector<std::string>& roster)
    : QDialog(parent) {
  setObjectName(QStringLiteral("StatisticsWindow"));
  // It holds nothing to focus: the window takes the keys itself (Esc closes it).
  setFocusPolicy(Qt::StrongFocus);
  auto text = [&texts](int id) { return FromUtf8(texts.Text(id)); };
  const QString title = FromUtf8(FillText(texts.Text(kTextStatisticsOf), {name.toStdString()}));
  setWindowTitle(title);
  const QLocale locale;
  auto wonOf = [&](int won, int matches) {
    return FromUtf8(
        FillText(texts.Text(kTextWonOf), {std::to_string(won), std::to_string(matches)}));
  };
  auto partner = [&](const std::optional<PartnerFigures>& p) {
    if (!p) return text(kTextNoPartnerYet);
    // The partner is a 1-based roster position; a number outside the roster is shown as the number
    // itself.
    const QString who = p->Player >= 1 && std::size_t(p->Player) <= roster.size()
                            ? FromUtf8(roster[std::size_t(p->Player) - 1])
                            : QString::number(p->Player);
    return who + QStringLiteral(": ") + wonOf(p->Won, p->Matches);
  };
  // Rounded half up: 7 won of 9 gives 77.8 + 0.5, cut to 78. With no matches no percentage is
  // shown.
  const QString percent = s.Matches > 0
                              ? QStringLiteral(" (%1 %)").arg(int(100.0 * s.Won / s.Matches + 0.5))
                              : QString();
  const std::pair<int, QString> rows[] = {
      {kTextMatches, locale.toString(s.Matches)},
      {kTextWon, locale.toString(s.Won) + percent},
      {kTextLost, locale.toString(s.Lost)},
      {kTextAveragePenalty, locale.toString(s.AveragePenalty, 'f', 1)},
      {kTextBestPartner, partner(s.BestPartner)},
      {kTextWorstPartner, partner(s.WorstPartner)},
      {kTextAgainstClassic, wonOf(s.ClassicWon, s.ClassicMatches)},
      {kTextAgainstStrong, wonOf(s.StrongWon, s.StrongMatches)},
  };
  const QColor navy(0, 0, 128), maroon(128, 0, 0);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 10, 14, 12);
  auto* heading = MakeLabel(this, title, 22, true, maroon);
  heading->setObjectName(QStringLiteral("Heading"));
  layout->addWidget(heading);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(16);
  grid->setVerticalSpacing(3);
  QStringList lines;
  int row = 0;
  for (const auto& [id, value] : rows) {
    grid->addWidget(MakeLabel(this, text(id), 16, false, navy), row, 0);
    grid->addWidget(MakeLabel(this, value, 16, true, maroon), row, 1);
    // The same caption and figure go into the hidden text, one line for each row.
    lines << text(id) + QStringLiteral(": ") + value;
    ++row;
  }
  grid->setColumnStretch(1, 1);
  layout->addLayout(grid);
  // The figures in one text as well, for screen readers and tests.
  Figures = new QLabel(lines.join(QLatin1Char('\n')), this);
  Figures->setObjectName(QStringLiteral("Figures"));
  Figures->hide();
  layout->addSpacing(6);
  // The chart's caption is filled with the number of differences drawn.
  layout->addWidget(MakeLabel(this,
                              FromUtf8(FillText(texts.Text(kTextPenaltyDifference),
                                                {std::to_string(s.PenaltyDifferences.size())})),
                              15, true, navy));
  Chart = new PenaltyChart(s.PenaltyDifferences, this);
  Chart->setAccessibleName(text(kTextPenaltyDifference));
  layout->addWidget(Chart);
  CloseButton = new QPushButton(text(kTextClose), this);
  CloseButton->setObjectName(QStringLiteral("CloseButton"));
  // As the default button, it closes the dialog on Enter.
  CloseButton->setDefault(true);
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(CloseButton);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace orv
