#pragma once

#include <QWidget>

class QPlainTextEdit;

// The ingredient list window: the numbered grid of herbs and stones with the two lists that
// name them, the metals, the finishing powders and the links block, on the main window's skin.
class TForm2 : public QWidget
{
    Q_OBJECT
public:
    TForm2();

signals:
    void helpRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildFixed();
    void buildLists();

    QPlainTextEdit *m_memo1 = nullptr;
};
