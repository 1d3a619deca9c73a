// The ingredient list window, opened by the main window's list button. It keeps the
// program's own names: class TForm2, instance Form2 (app::WindowSet), folder Unit2; the
// controls' names are mapped to their roles beside the rows of the form2 tables.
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
    void showEvent(QShowEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void focusFirstList();
    QList<QWidget *> buildFixed();
    QList<QWidget *> buildLists();

    QPlainTextEdit *m_herbList = nullptr;  // Memo1
};
