#pragma once
// The printable sheets of the worksheet maker: a white page with lines for the name, the
// class and the date, a heading that names the task, and the exercises in columns of ten,
// each followed by an answer line in whose place its result can show. One class, three
// sheets: frmGeneratorA (10 exercises), frmGeneratorB (20) and frmGeneratorC (40).
#include "platform/form.h"

#include <vector>

namespace tallimo {

// What sets one sheet apart from the others.
struct Bladvorm {
    QChar letter;              // A, B, C: the letter of its control names
    int rijen;                 // 10, 20, 40
    std::vector<int> kolommen; // the left of each column of ten rows
    bool smalleRand;           // the 40-sheet: header further left, lines between the columns
};

class Oefenblad : public Form {
    Q_OBJECT
public:
    explicit Oefenblad(Bladvorm vorm);

    QChar letter() const { return vorm_.letter; }
    int rijen() const { return vorm_.rijen; }

    // The name of a row control of this sheet: naam("lblWaarde", "1") is "lblWaardeA1" here.
    QString naam(const char* stam, const char* staart = "") const;

    // Shows every row's result in place of its answer line, or the answer lines again.
    void toonUitkomsten(bool aan);

protected:
    FormLook look() const override;
    DesignTable design() const override;

private:
    Bladvorm vorm_;
};

class frmGeneratorA : public Oefenblad {
    Q_OBJECT
public:
    frmGeneratorA();
};

class frmGeneratorB : public Oefenblad {
    Q_OBJECT
public:
    frmGeneratorB();
};

class frmGeneratorC : public Oefenblad {
    Q_OBJECT
public:
    frmGeneratorC();
};

// The sheet of a size code: "1" the 10-sheet, "2" the 20-sheet, "3" the 40-sheet; any
// other code none.
Oefenblad* bladVoorCode(const QString& code);

// The three sheets, 10, 20 and 40.
Oefenblad& blad(int maat);

} // namespace tallimo
