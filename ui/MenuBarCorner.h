// The menu bar's right-hand corner: the labels of the rooms that show
// something beside the menus, side by side. It shows while one of them does,
// and hides with the last, so that a bar with none shown is the bare bar.
#pragma once

#include <QStringList>
#include <QWidget>
#include <utility>
#include <vector>

class QEvent;
class QHBoxLayout;
class QLabel;
class QMenuBar;

namespace gridmoor {

class TMenuBarCorner : public QWidget {
    Q_OBJECT
public:
    // Put in the top right-hand corner of `bar`, hidden.
    explicit TMenuBarCorner(QMenuBar* bar);

    // Each label added sits left of those added before.
    void AddLabel(QLabel* label);
    // The width `label` may take without pushing a menu off the bar, beside the labels added
    // before it, as the bar is laid out while the label is hidden.
    int RoomFor(const QLabel* label) const;
    // `label` shows the first of `forms` that fits in its room, else the last shortened; it is
    // fitted again whenever the bar's width or a label's words change or a label shows or
    // hides. Its accessible name is the first form.
    void ShowWords(QLabel* label, QStringList forms);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fit(QLabel* label, const QStringList& forms) const;
    // Each shown label fitted, those added first first, as they take their room first.
    void FitAll();
    void RelayoutBar();

    QHBoxLayout* row_;
    std::vector<std::pair<QLabel*, QStringList>> words_;  // the labels that ShowWords fits
};

}  // namespace gridmoor
