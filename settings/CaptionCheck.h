#pragma once
// A check box whose caption is a sentence with lists inside it: the caption keeps its blank
// runs, and each word after a run is drawn just right of the list that lies on that run, so
// the sentence reads the same whatever the width of the face's spaces.
#include <QCheckBox>
#include <QRect>
#include <vector>

class CaptionCheck : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;
    /// The lists on the caption's blank runs, left to right, in the check box's coordinates.
    void setListBoxes(std::vector<QRect> boxes);

protected:
    void paintEvent(QPaintEvent* e) override;
    /// The whole box takes the click, as the caption does.
    bool hitButton(const QPoint& pos) const override;

private:
    std::vector<QRect> lists_;
};
