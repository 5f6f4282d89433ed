#include "frame/frmStart.h"

#include "frame/frmEinde.h"
#include "frame/frmGebruik.h"
#include "frame/frmInfo.h"
#include "frame/frmMenu.h"
#include "frame/frmScore.h"
#include "frame/muziek.h"
#include "frame/teksten.h"
#include "platform/messages.h"
#include "platform/pictures.h"
#include "platform/screens.h"

#include <QLabel>
#include <QTextBoundaryFinder>
#include <QValidator>

namespace tallimo {

namespace {
// The name box holds at most 15 characters, counted as one sees them: an emoji or a letter
// with its accent is one, never cut in half. What goes beyond is taken off just before the
// cursor, where it was typed or pasted.
class NaamLengte : public QValidator {
public:
    using QValidator::QValidator;
    static constexpr int maximum = 15;

    State validate(QString& text, int& pos) const override
    {
        QList<int> grens{0}; // where each character starts, and the end
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        while (finder.toNextBoundary() > 0)
            grens.append(finder.position());
        const int teveel = int(grens.size()) - 1 - maximum;
        if (teveel <= 0)
            return Acceptable;
        int eind = 0; // the character boundary at or after the cursor
        while (eind < grens.size() - 1 && grens[eind] < pos)
            ++eind;
        if (eind < teveel)
            eind = int(grens.size()) - 1; // the cursor stands too near the start: take off the end
        const int begin = eind - teveel;
        text.remove(grens[begin], grens[eind] - grens[begin]);
        pos = grens[begin];
        return Acceptable;
    }
};
} // namespace

FormLook frmStart::look() const { return {QStringLiteral("TALLIMO"), 0xFFE0C0}; }

DesignTable frmStart::design() const
{
    return {
        Ctl::label("lblReken", "Tallimo : rekenen van 0 tot 100.").at(480, 0, 11295, 735).fore(0x000080).font(26.25, Bold),
        Ctl::label("lblNaam", "   1.  Dag vriendje.      Vul even je naam in.")
            .at(360, 840, 3735, 855).fore(0xC00000).font(18, Bold),
        Ctl::textBox("txtNaam").at(600, 1920, 3135, 495).back(0xFFFFC0).fore(0x800080).centred().font(15.75, Bold), // at most 15 characters: NaamLengte
        Ctl::label("Label3", "2. Klik dan even op :").at(360, 2640, 3855, 495).fore(0xC00000).centred().font(18, Bold),
        Ctl::button("cmdVerder", "&Start").at(1080, 3360, 2175, 735).back(0xFFFF00).font(20.25, Bold),
        Ctl::image("pic1").at(4200, 720, 7440, 6645),
        Ctl::image("pic2").at(1920, 4320, 2775, 3135).storedPic("getallen1.png"),
        Ctl::image("pic3").at(240, 4200, 2055, 2655).storedPic("getallen2.png"),
        Ctl::button("cmdMolvex", " INFO &MOLVEX").at(360, 7440, 1095, 615).back(0xC0C0FF).font(9.75, Bold).noTabStop(),
        Ctl::button("cmdInfo", "&INFO PROGRAMMA").at(1560, 7440, 1575, 615).back(0xC0C0FF).font(9.75, Bold).noTabStop(),
        Ctl::button("cmdEinde", "&Stoppen").at(5400, 7440, 1455, 615).font(15.75).noTabStop(),
        Ctl::hiddenText("txtInfo"),
        Ctl::hiddenText("txtForm"),
    };
}

void frmStart::wire()
{
    if (QLineEdit* naam = txt("txtNaam"))
        naam->setValidator(new NaamLengte(naam));
    onClick("cmdVerder", [this] { cmdVerder_Click(); });
    onClick("cmdInfo", [this] { cmdInfo_Click(); });
    onClick("cmdMolvex", [this] { cmdMolvex_Click(); });
    onClick("cmdEinde", [this] { cmdEinde_Click(); });
}

void frmStart::formLoad()
{
    startMuziek();
    setPictureFile("pic1", QStringLiteral("huiswerk.gif"));
    setFocusTo("txtNaam");
}

MediaPlayer& frmStart::MediaPlayer1()
{
    if (!player_)
        player_ = createMediaPlayer();
    return *player_;
}

void frmStart::cmdVerder_Click()
{
    navigeer(*anew<frmMenu>());
    hide();
}

void frmStart::cmdInfo_Click()
{
    navigeer(*anew<frmInfo>());
    setText("txtInfo", QStringLiteral("1"));
    hide();
}

void frmStart::cmdMolvex_Click()
{
    navigeer(*anew<frmGebruik>());
    hide();
}

void frmStart::cmdEinde_Click()
{
    if (!askYesNo(kadertekst::zekerStoppen, kadertekst::spijtigTitel))
        return;
    if (askYesNo(kadertekst::resultatenZien, kadertekst::spijtigTitel))
        Screens::get<frmScore>().show();
    else
        frmEinde::openMetNaam();
    hide(); // the object stays: the name and the music last until the program ends
}

Form& navigeer(Form& target)
{
    frmStart& start = Screens::get<frmStart>();
    start.eenForm = &target;
    start.eenForm->show();
    return target;
}

QString naamVoorEinde()
{
    const QString naam = Screens::get<frmStart>().text(QStringLiteral("txtNaam"));
    return naam.isEmpty() ? QStringLiteral("vriendje") : naam;
}

} // namespace tallimo
