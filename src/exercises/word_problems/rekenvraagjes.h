#pragma once
// "BEANTWOORD DE REKENVRAAGJES": a word problem read from the level's question file;
// the child types the operation sign and the result (on level c also the second
// number) into the yellow boxes, checks with "&Juist ?", sees the solution and goes on
// with "&Volgende". A series asks the first 20 questions of the file in file order;
// levels b and c give the whole series a clock.
//
// One level class; each level screen gives only its parameters (Vraagjesniveau).
#include "exercises/common/niveaubasis.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace tallimo {

// The series clock of a timed level: 120 ticks at `interval` ms, the countdown label
// starting from `basis`.
Klokregels vraagjesKlokregels(int interval, int basis);

// Where a timed level shows its clock: the time bar and the countdown line at their tops.
struct Vraagjesklok {
    int balkBoven = 0;
    int tijdBoven = 0;
};

struct Vraagjesniveau {
    Niveau niveau = {};                    // titel, score pair, next screen, leave caption and focus, clock
    QString bestand = {};                  // the question file in Data
    QString uitleg = {};                   // the instruction Label1
    bool tweedeGetal = false;              // the child also types the second number (txtAntwoord3)
    std::int16_t punten = 2;               // per right question
    QString plafond = {};                  // txtAantalOef: the points ceiling of a series
    std::optional<Vraagjesklok> klokplek = {}; // on a level with a clock
    QString prent = {};                    // pic1, stored with the screen
    QRect prentPlek = {};
    QString sterren = {};                  // the level mark Image2
    int scoreTitelLinks = 9480;            // left of "JE SCORE IS"
};

DesignTable vraagjesOntwerp(const Vraagjesniveau& v);

class Rekenvraagjes : public Niveaubasis {
    Q_OBJECT
protected:
    virtual const Vraagjesniveau& vraagjes() const = 0;

    const Niveau& niveau() const override { return vraagjes().niveau; }
    DesignTable design() const override;
    void wire() override;
    void formLoad() override;

private:
    // The start of a series: the load, and again with "&Nog eens".
    void startReeks();
    // Question vraagNummer from the file into the screen; false when it cannot be read
    // (the level then stands as after a series, and says so).
    bool leesVraagje();
    void leesfout();
    void wisAntwoord();

    void cmdControle_Click();
    void cmdVolgende_Click();
    void cmdNogEens_Click();

    // The answer boxes with their mirrors and their expected texts, in the check's order.
    struct Vak {
        QString antwoord, spiegel, verwacht;
    };
    QList<Vak> vakken() const;
    void toonKnop(const QString& naam, bool aan);

    std::int16_t maxScore = 0; // the points asked so far
    std::int32_t vraagNummer = 1;
    QString vraagjesBestand;
    QStringList velden;
};

} // namespace tallimo
