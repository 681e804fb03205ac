// SPDX-License-Identifier: MIT
#pragma once
// The About box: product name, version and a word about the program.
#include <QDialog>

class TAbout : public QDialog {
    Q_OBJECT
public:
    explicit TAbout(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
};

// The banner shown in the About box, drawn rather than shipped as a bitmap.
QImage aboutBanner();
