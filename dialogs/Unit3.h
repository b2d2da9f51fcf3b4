// The Options dialog.
#pragma once

#include <QDialog>

class TOKBottomDlg : public QDialog {
    Q_OBJECT
public:
    explicit TOKBottomDlg(QWidget* parent = nullptr);
};

extern TOKBottomDlg* OKBottomDlg;
