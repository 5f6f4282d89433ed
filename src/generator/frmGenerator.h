#pragma once
// "ZELF OEFENBLAADJES MAKEN": composes a worksheet of 10, 20 or 40 exercises of one
// operation up to a chosen maximum, shows the rows with their results and copies them
// onto the printable sheet of that size. One long-lived screen, reused on every visit.
#include "exercises/common/niveaubasis.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tallimo {

// The chosen operation is the lean base's randomOperator (1 "+" .. 4 ":").
class frmGenerator : public Niveaubasis {
    Q_OBJECT
protected:
    const Niveau& niveau() const override;
    DesignTable design() const override;
    void wire() override;
    void formLoad() override;

private:
    void telkeuze(const Telkeuze& keuze) override; // opt10, opt20, opt50
    void HScroll1_Change(int waarde);
    void bewerking_Click(int code);
    void cmdGenereer_Click(int maat);
    void cmdNogEens_Click();
    void cmdPrint_Click();

    void verbergBewerkingen();
    void wisBewerking();
    void toonAfdrukKnoppen();
    void vulBewerkingsteken(int maat);
    // berekenSommen, berekenVerschillen, berekenProducten and berekenQuotienten in one:
    // the results of the rows of a size by the chosen operation.
    void berekenUitkomsten(int maat);
    void toonRijen(int maat);
    void verbergRijen(int maat);
    void rijenZichtbaar(int maat, bool aan);
    void wisRijen(int maat);
    void vulOefenblad(int maat);

    QString bewerkingsteken;
    std::array<std::vector<std::int16_t>, 3> uitkomsten{std::vector<std::int16_t>(10), std::vector<std::int16_t>(20),
                                                      std::vector<std::int16_t>(40)};
};

} // namespace tallimo
