#pragma once
// A ticket-number label of the board: a number's figures are set close together and centred
// over the fare digit below, as a board's printed numbers are, however wide the face sets its
// full-width figures; a word caption ("な し") is set as any label sets it. Either keeps its
// colour whatever the label's state.
#include <QLabel>

class TicketNumberLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* e) override;
};
