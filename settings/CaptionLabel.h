#pragma once
// A label of the options dialog. Wrapped captions use the tight line pitch the dialog's
// layout was drawn for (one line per font pixel height). A caption with a list on top of it
// flows around that list: the text before the blank run above it, the next piece beside it,
// the rest below, so that the lines read as one sentence with the list inside.
#include <QLabel>
#include <QRect>
#include <QStringList>

/// The words of a caption between its runs of blanks (ordinary and full-width spaces).
QStringList captionPieces(const QString& caption);

class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    /// Where the list that sits on the caption lies, in the label's coordinates.
    void setListBox(const QRect& box);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void paintWrapped(QPainter& p);
    void paintAroundList(QPainter& p);

    QRect listBox_;
};
