#pragma once
// The score board: the only store of results. Every exercise level hands over its
// score and maximum when it is left; the board works out totals and an average.
#include "platform/form.h"

#include <array>
#include <cstdint>

namespace tallimo {

class frmScore : public Form {
    Q_OBJECT
public:
    // The hand-over of a level with box pair N (1..33): an empty lblScore becomes "0";
    // then lblScore and lblMaxScore are copied into txtN and txtNb.
    static void geefScoreDoor(int n, Form& level);

    // Fixed maxima of a row's levels, or 0 where the row counts what its levels wrote.
    static int vastMaximum(int row, int level);

protected:
    FormLook look() const override;
    DesignTable design() const override;
    void wire() override;
    void formLoad() override;

private:
    void cmdTotaal_Click();
    void cmdEinde_Click();
    void berekenRijTotaal(int row);
    void toonScores();
    void toonGemiddelde();
    std::int16_t box(const QString& name);

    std::array<std::int16_t, 11> rijMaximum{};
};

} // namespace tallimo
