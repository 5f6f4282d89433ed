// Every screen of the frame and of the modules listed below at screen sizes from 800 x 600
// to 2560 x 1440, as designed and set to work: no text covers another or is covered by a
// control or a picture, a text that fits its place in the design fits it at every size,
// no letter of a label is cut by the bottom of its box, and captions and message lines
// break only at blanks.
#include "testkit.h"

#include "exercises/counting_machine/frmKwabo2.h"
#include "exercises/counting_machine/frmKwabo2b.h"
#include "exercises/counting_machine/frmKwabo2c.h"
#include "exercises/figures/frmKwabo4.h"
#include "exercises/figures/frmKwabo4b.h"
#include "exercises/figures/frmKwabo4c.h"
#include "exercises/five_numbers/frmKwabo9.h"
#include "exercises/five_numbers/frmKwabo9b.h"
#include "exercises/five_numbers/frmKwabo9c.h"
#include "exercises/four_choice/frmKwabo10.h"
#include "exercises/four_choice/frmKwabo10b.h"
#include "exercises/four_choice/frmKwabo10c.h"
#include "exercises/hundred_square/frmKwabo1.h"
#include "exercises/hundred_square/frmKwabo1b.h"
#include "exercises/hundred_square/frmKwabo1c.h"
#include "exercises/memory/frmKwabo7.h"
#include "exercises/memory/frmKwabo7b.h"
#include "exercises/memory/frmKwabo7c.h"
#include "exercises/missing/frmKwabo5.h"
#include "exercises/missing/frmKwabo5b.h"
#include "exercises/missing/frmKwabo5c.h"
#include "exercises/photo/frmKwabo8.h"
#include "exercises/photo/frmKwabo8b.h"
#include "exercises/photo/frmKwabo8c.h"
#include "exercises/rows/frmKwabo6.h"
#include "exercises/rows/frmKwabo6b.h"
#include "exercises/rows/frmKwabo6c.h"
#include "exercises/sheets/frmKwabo3.h"
#include "exercises/sheets/frmKwabo3b.h"
#include "exercises/sheets/frmKwabo3c.h"
#include "exercises/word_problems/frmKwabo12.h"
#include "exercises/word_problems/frmKwabo12b.h"
#include "exercises/word_problems/frmKwabo12c.h"
#include "exercises/word_problems/vraagje.h"
#include "frame/frmEinde.h"
#include "frame/frmGebruik.h"
#include "frame/frmInfo.h"
#include "frame/frmMenu.h"
#include "frame/frmScore.h"
#include "frame/frmStart.h"
#include "generator/frmGenerator.h"
#include "generator/frmPrint.h"
#include "generator/oefenblad.h"
#include "platform/canvas.h"
#include "platform/design.h"
#include "platform/screens.h"
#include "platform/textlines.h"
#include "platform/timer.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionFrame>
#include <QtTest>
#include <functional>
#include <memory>

using namespace tallimo;
using namespace tallimo::test;

namespace {

const QList<QSize> schermen = {{800, 600},   {1024, 768},  {1024, 738},  {1280, 720}, {1280, 1024},
                               {1366, 768},  {1440, 900},  {1600, 900},  {1680, 1050}, {1920, 1080},
                               {1920, 1050}, {1920, 1200}, {2560, 1440}};

// A screen class with its design table and look opened up, to build them bare.
template <class T> struct Open : T {
    using T::design;
    using T::look;
};

struct Scherm {
    const char* naam;
    std::function<std::pair<DesignTable, FormLook>()> ontwerp;
    std::function<Form*()> nieuw;
};

template <class T> Scherm scherm(const char* naam)
{
    return {naam,
            [] {
                Open<T> o;
                return std::make_pair(o.design(), o.look());
            },
            [] { return static_cast<Form*>(anew<T>()); }};
}

const std::vector<Scherm>& alleSchermen()
{
    static const std::vector<Scherm> s = {
        scherm<frmStart>("frmStart"),     scherm<frmMenu>("frmMenu"),     scherm<frmScore>("frmScore"),
        scherm<frmEinde>("frmEinde"),     scherm<frmInfo>("frmInfo"),     scherm<frmGebruik>("frmGebruik"),
        scherm<frmKwabo1>("frmKwabo1"),   scherm<frmKwabo1b>("frmKwabo1b"), scherm<frmKwabo1c>("frmKwabo1c"),
        scherm<frmKwabo2>("frmKwabo2"),   scherm<frmKwabo2b>("frmKwabo2b"), scherm<frmKwabo2c>("frmKwabo2c"),
        scherm<frmKwabo3>("frmKwabo3"),   scherm<frmKwabo3b>("frmKwabo3b"), scherm<frmKwabo3c>("frmKwabo3c"),
        scherm<frmKwabo5>("frmKwabo5"),   scherm<frmKwabo5b>("frmKwabo5b"), scherm<frmKwabo5c>("frmKwabo5c"),
        scherm<frmKwabo10>("frmKwabo10"), scherm<frmKwabo10b>("frmKwabo10b"), scherm<frmKwabo10c>("frmKwabo10c"),
        scherm<frmGenerator>("frmGenerator"), scherm<frmGeneratorA>("frmGeneratorA"),
        scherm<frmGeneratorB>("frmGeneratorB"), scherm<frmGeneratorC>("frmGeneratorC"), scherm<frmPrint>("frmPrint"),
        scherm<frmKwabo6>("frmKwabo6"),   scherm<frmKwabo6b>("frmKwabo6b"), scherm<frmKwabo6c>("frmKwabo6c"),
        scherm<frmKwabo7>("frmKwabo7"),   scherm<frmKwabo7b>("frmKwabo7b"), scherm<frmKwabo7c>("frmKwabo7c"),
        scherm<frmKwabo8>("frmKwabo8"),   scherm<frmKwabo8b>("frmKwabo8b"), scherm<frmKwabo8c>("frmKwabo8c"),
        scherm<frmKwabo9>("frmKwabo9"),   scherm<frmKwabo9b>("frmKwabo9b"), scherm<frmKwabo9c>("frmKwabo9c"),
        scherm<frmKwabo12>("frmKwabo12"), scherm<frmKwabo12b>("frmKwabo12b"), scherm<frmKwabo12c>("frmKwabo12c"),
        scherm<frmKwabo4>("frmKwabo4"),   scherm<frmKwabo4b>("frmKwabo4b"), scherm<frmKwabo4c>("frmKwabo4c"),
    };
    return s;
}

// A series started on an exercise level: the first figure and the operation "+" where the
// child chooses them.
void startReeks(Form& f)
{
    if (QWidget* figuur = f.findControl("img1")) // the figure to count comes first
        QTest::mouseClick(figuur, Qt::LeftButton);
    if (QWidget* plus = f.findControl("cmdPlus"); plus && plus->isVisible())
        click(f, "cmdPlus");
    if (f.findControl("cmdGenereer")) // a level whose series starts at load has none
        click(f, "cmdGenereer");
    else if (f.findControl("opt10")) // nor one whose length click starts it
        click(f, "opt10");
}

// Every row of a sheet or of the worksheet maker with the widest numbers it can show.
void breedsteRijen(Form& f, const QStringList& vakken, int rijen)
{
    for (int i = 0; i < rijen; ++i)
        for (const QString& vak : vakken)
            f.setText(vak, QStringLiteral("139"), i);
}

// How a screen is set to work, for those that have more to show than their design:
// nothing for the others.
std::function<void(Form&)> starter(const QByteArray& naam)
{
    if (naam.startsWith("frmKwabo"))
        return startReeks;
    if (naam == "frmGenerator")
        return [](Form& g) {
            click(g, "opt50");
            click(g, "cmdPlus");
            click(g, "cmdGenereerC");
            breedsteRijen(g, {"txtWaardeC1", "txtWaardeC2", "txtResultaatC"}, 40);
        };
    if (naam.startsWith("frmGenerator"))
        return [](Form& f) {
            auto& blad = static_cast<Oefenblad&>(f);
            breedsteRijen(blad, {blad.naam("lblWaarde", "1"), blad.naam("lblWaarde", "2"), blad.naam("lblResultaat")},
                          blad.rijen());
            for (int i = 0; i < blad.rijen(); ++i)
                blad.setText(blad.naam("lblOperator"), QStringLiteral("x"), i);
            blad.setText("lblKlas", QStringLiteral("4A"));
            blad.setText("lblSoort", QStringLiteral("Schrijf de quotiënten."));
            blad.toonUitkomsten(true);
        };
    return {};
}

// A control drawn without its own background, on a transparent image of its size; only
// `deel` of it when given.
QImage zonderGrond(QWidget* w, const QRegion& deel = {})
{
    const bool vol = w->autoFillBackground();
    const QPalette palet = w->palette();
    w->setAutoFillBackground(false);
    if (qobject_cast<QLineEdit*>(w)) { // a box without border: its text, not its ground
        QPalette p = palet;
        p.setColor(QPalette::Base, Qt::transparent);
        w->setPalette(p);
    }
    QImage beeld(w->size(), QImage::Format_ARGB32);
    beeld.fill(Qt::transparent);
    w->render(&beeld, deel.boundingRect().topLeft(), deel, QWidget::RenderFlags());
    w->setAutoFillBackground(vol);
    w->setPalette(palet);
    return beeld;
}

bool isInkt(QRgb p) { return qAlpha(p) > 96; }

// The pixels a control paints itself (its text, a label's frame, an option's mark),
// without its own background: one rectangle per band of rows with ink, in canvas
// coordinates.
QList<QRect> inkt(QWidget* w, QWidget* canvas)
{
    const QImage beeld = zonderGrond(w);
    QList<QRect> banden;
    QRect band;
    for (int y = 0; y < beeld.height(); ++y) {
        int links = -1, rechts = -1;
        const auto* rij = reinterpret_cast<const QRgb*>(beeld.constScanLine(y));
        for (int x = 0; x < beeld.width(); ++x)
            if (isInkt(rij[x])) {
                if (links < 0)
                    links = x;
                rechts = x;
            }
        if (links >= 0) {
            band |= QRect(links, y, rechts - links + 1, 1);
        } else if (!band.isNull()) {
            banden << band;
            band = {};
        }
    }
    if (!band.isNull())
        banden << band;
    const QPoint op = w->mapTo(canvas, QPoint(0, 0));
    for (QRect& b : banden)
        b.translate(op);
    return banden;
}

QRect plaats(QWidget* w, QWidget* canvas) { return QRect(w->mapTo(canvas, QPoint(0, 0)), w->size()); }

bool isTekstLabel(QWidget* w)
{
    auto* l = qobject_cast<QLabel*>(w);
    return l && l->pixmap().isNull() && !l->text().isEmpty();
}

// Whether a label's text shows whole in its place: every word as wide as the place at
// most, and every line of the (wrapped) text with its letters inside the height.
bool tekstPast(QLabel* l)
{
    const QFontMetricsF fm(l->font());
    const QRect r = l->contentsRect();
    const QStringList regels = l->wordWrap() ? wrapTextAtBlanks(l->text(), fm, r.width()) : l->text().split('\n');
    for (const QString& regel : regels)
        if (fm.tightBoundingRect(regel.trimmed()).width() > r.width())
            return false;
    const qreal hoogte = fm.ascent() + (regels.size() - 1) * fm.lineSpacing();
    return hoogte <= r.height() + 1;
}

// Whether no letter of a label shows in part, cut by the bottom of the room inside its
// frame. The label is drawn grown by twice its height (its text stays where it stands: the
// label grows away from the side its text keeps to); a letter is cut where ink runs from
// the room's last row on into the row under it. A line that falls wholly under the room
// shows nothing and is no cut letter.
bool geenLetterAfgesneden(QLabel* l)
{
    const QRect was = l->geometry();
    const int bodem = l->contentsRect().bottom();
    const int h = was.height();
    const Qt::Alignment v = l->alignment() & Qt::AlignVertical_Mask;
    const int erboven = v & Qt::AlignBottom ? 2 * h : v & Qt::AlignVCenter ? h : 0;
    l->setGeometry(was.adjusted(0, -erboven, 0, 2 * h - erboven));
    const QImage beeld = zonderGrond(l, QRect(0, erboven + bodem, l->width(), 2));
    l->setGeometry(was);
    const QRect binnen = l->contentsRect();
    for (int x = binnen.left(); x <= binnen.right(); ++x)
        if (isInkt(beeld.pixel(x, erboven + bodem)) && isInkt(beeld.pixel(x, erboven + bodem + 1)))
            return false;
    return true;
}

bool keuzePast(QAbstractButton* b) { return b->sizeHint().width() <= b->width(); }

// Whether a one-line text box shows its whole text: the room inside its frame, its text
// margins and the two pixels a line edit keeps free on either side.
bool vakPast(QLineEdit* t)
{
    QStyleOptionFrame optie; // as the line edit fills it for its style
    optie.initFrom(t);
    optie.rect = t->contentsRect();
    optie.lineWidth = t->hasFrame() ? t->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &optie, t) : 0;
    optie.midLineWidth = 0;
    optie.state |= QStyle::State_Sunken;
    const QRect binnen = t->style()->subElementRect(QStyle::SE_LineEditContents, &optie, t).marginsRemoved(t->textMargins());
    return QFontMetricsF(t->font()).horizontalAdvance(t->text()) <= binnen.width() - 4;
}

// A picture control (shown or not yet loaded): a label that stretches its contents.
bool isPrent(QWidget* w)
{
    auto* l = qobject_cast<QLabel*>(w);
    return l && l->hasScaledContents();
}

// Whether `a` is painted over `b`: the later of their two branches on the canvas.
bool ligtBoven(QWidget* a, QWidget* b, QWidget* canvas)
{
    auto tak = [canvas](QWidget* w) {
        while (w->parentWidget() != canvas)
            w = w->parentWidget();
        return w;
    };
    const QObjectList& kinderen = canvas->children();
    return kinderen.indexOf(tak(a)) > kinderen.indexOf(tak(b));
}

// A box without border on the screen's ground reads as a plain number: a text.
bool isKaleTekstvak(QWidget* w)
{
    auto* e = qobject_cast<QLineEdit*>(w);
    return e && !e->hasFrame();
}

// The tiles of the memory board lie over their cells on purpose (the child opens them
// to see what lies beneath), and neighbouring tiles overlap by a pixel.
bool isDeksel(QWidget* w) { return w->objectName().startsWith("cmdBeeld"); }
bool dektOpzet(QWidget* a, QWidget* b, QWidget* canvas)
{
    if (isDeksel(b))
        std::swap(a, b);
    return isDeksel(a) && (isDeksel(b) || plaats(a, canvas).contains(plaats(b, canvas)));
}

// What covers what on the canvas: texts (labels, options, check boxes) by their ink,
// the other controls by their face. Two faces may lie on one spot only when they are
// declared there both (the buttons of a shared spot). A picture covers the controls and
// lines painted under it; those painted over it (a sum on a blackboard) show.
QStringList bedekkingen(QWidget* canvas, bool alleenZichtbaar)
{
    enum Soort { Tekst, Vlak, Prent, Lijn };
    struct Deel {
        QWidget* w;
        QList<QRect> vlakken;
        Soort soort;
    };
    std::vector<Deel> delen;
    for (QWidget* w : canvas->findChildren<QWidget*>()) {
        if (!w->property("twips").isValid())
            continue;
        if (alleenZichtbaar ? !w->isVisible() : w->isHidden())
            continue;
        if (w->property("isLine").toBool())
            delen.push_back({w, inkt(w, canvas), Lijn});
        else if (isPrent(w))
            delen.push_back({w, {plaats(w, canvas)}, Prent});
        else if (isTekstLabel(w) || isKaleTekstvak(w) || qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w))
            delen.push_back({w, inkt(w, canvas), Tekst});
        else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPushButton*>(w) || qobject_cast<QScrollBar*>(w)
                 || qobject_cast<QProgressBar*>(w))
            delen.push_back({w, {plaats(w, canvas)}, Vlak});
    }
    QStringList gevonden;
    for (std::size_t i = 0; i < delen.size(); ++i) {
        for (std::size_t j = i + 1; j < delen.size(); ++j) {
            const Deel& a = delen[i];
            const Deel& b = delen[j];
            if (a.w->isAncestorOf(b.w) || b.w->isAncestorOf(a.w))
                continue;
            if (a.soort == Prent || b.soort == Prent) {
                const Deel& prent = a.soort == Prent ? a : b;
                const Deel& ander = a.soort == Prent ? b : a;
                if (ander.soort == Prent || !ligtBoven(prent.w, ander.w, canvas))
                    continue;
            } else if (a.soort == Lijn || b.soort == Lijn) {
                continue; // a line may underline or cross a text on purpose
            } else if (a.soort == Vlak && b.soort == Vlak && a.w->property("twips") == b.w->property("twips")) {
                continue; // one spot, shown in turn
            }
            if (dektOpzet(a.w, b.w, canvas))
                continue;
            for (const QRect& x : a.vlakken)
                for (const QRect& y : b.vlakken)
                    if (x.intersects(y))
                        gevonden << a.w->objectName() + " / " + b.w->objectName();
        }
    }
    gevonden.removeDuplicates();
    return gevonden;
}

// Texts that fit their place at the design's own scale but not on this canvas.
QStringList afgesneden(QWidget* canvas, const std::function<bool(QWidget*)>& pastOntwerp)
{
    QStringList gevonden;
    for (QWidget* w : canvas->findChildren<QWidget*>()) {
        // Hidden controls too: what a choice or a game shows must fit when it shows.
        if (!w->property("twips").isValid() || w->property("isLine").toBool())
            continue;
        bool past = true;
        if (isTekstLabel(w))
            past = tekstPast(static_cast<QLabel*>(w));
        else if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w))
            past = keuzePast(static_cast<QAbstractButton*>(w));
        else if (auto* t = qobject_cast<QLineEdit*>(w); t && !t->isHidden()) // hidden ones keep state
            past = vakPast(t);
        if (!past && pastOntwerp(w))
            gevonden << w->objectName();
        else if (isTekstLabel(w) && !geenLetterAfgesneden(static_cast<QLabel*>(w)))
            gevonden << w->objectName() + " (its letters below its box)";
    }
    return gevonden;
}

// Whether a control's text, as it reads now, fits its place at the design's own scale
// (on `ontwerp1`, a bare design at scale 1).
std::function<bool(QWidget*)> pastBijOntwerp(QWidget& ontwerp1)
{
    return [&ontwerp1](QWidget* w) {
        QWidget* bij1 = ontwerp1.findChild<QWidget*>(w->objectName());
        if (auto* l = qobject_cast<QLabel*>(bij1)) {
            const QString was = l->text();
            l->setText(static_cast<QLabel*>(w)->text());
            const bool past = tekstPast(l);
            l->setText(was);
            return past;
        }
        if (qobject_cast<QLineEdit*>(bij1))
            return true; // a number in a box must show whole at every scale, the design's too
        auto* b = static_cast<QAbstractButton*>(bij1);
        const QString was = b->text();
        b->setText(static_cast<QAbstractButton*>(w)->text());
        const bool past = keuzePast(b);
        b->setText(was);
        return past;
    };
}

// A bare canvas with the design table built on it, at the size of a window's inside.
struct Ontwerp {
    QWidget venster;
    DesignCanvas* canvas;
    Ontwerp(const DesignTable& tabel, const FormLook& look)
    {
        canvas = new DesignCanvas(look.designTwips, false, &venster);
        buildDesign(canvas, tabel);
        venster.show();
    }
    void maat(QSize s)
    {
        venster.resize(s);
        canvas->resize(s);
        QApplication::processEvents();
    }
};

// The music button painted on a screen: the lines of ink its caption shows.
QList<QRect> opschrift(QPushButton* b)
{
    QImage beeld(b->size(), QImage::Format_RGB32);
    b->render(&beeld);
    QList<QRect> regels;
    QRect regel;
    const int rand = 4; // the button's border
    for (int y = rand; y < beeld.height() - rand; ++y) {
        int links = -1, rechts = -1;
        for (int x = rand; x < beeld.width() - rand; ++x)
            if (qGray(beeld.pixel(x, y)) < 90) {
                if (links < 0)
                    links = x;
                rechts = x;
            }
        if (links >= 0) {
            regel |= QRect(links, y, rechts - links + 1, 1);
        } else if (!regel.isNull()) {
            // The line under the shortcut letter belongs to the line above it.
            if (regel.height() <= 2 && !regels.isEmpty() && regel.top() - regels.last().bottom() <= 4)
                regels.last() |= regel;
            else
                regels << regel;
            regel = {};
        }
    }
    if (!regel.isNull())
        regels << regel;
    return regels;
}

// Checks lines laid out from `tekst`: each is a run of whole words of one line of the
// text (broken at blanks only), a continuation starts with its line's indent, and only
// a single word stands wider than `breedte`.
void controleerRegels(const QString& tekst, const QStringList& regels, const QFontMetricsF& fm, qreal breedte)
{
    QStringList bron = tekst.split("\r\n");
    int r = 0;
    for (const QString& lijn : bron) {
        const QString inspringing = lijn.left(lijn.size() - QString(lijn).remove(QRegularExpression("^ +")).size());
        QString rest = lijn;
        bool eerste = true;
        do {
            QVERIFY2(r < regels.size(), qPrintable("missing the rest of: " + lijn));
            const QString regel = regels[r++];
            QVERIFY2(regel.startsWith(inspringing), qPrintable("continuation without its indent: [" + regel + "]"));
            const QString stuk = eerste ? regel : regel.mid(inspringing.size());
            QVERIFY2(rest.startsWith(stuk), qPrintable("[" + regel + "] is not the next part of [" + lijn + "]"));
            rest = rest.mid(stuk.size());
            QVERIFY2(rest.isEmpty() || rest.startsWith(' '), qPrintable("a word broken after [" + regel + "]"));
            const QString woorden = regel.trimmed();
            QVERIFY2(fm.horizontalAdvance(regel) <= breedte || !woorden.contains(' '),
                     qPrintable("[" + regel + "] is wider than its room"));
            while (rest.startsWith(' '))
                rest.remove(0, 1);
            eerste = false;
        } while (!rest.isEmpty());
    }
    QCOMPARE(r, regels.size());
}

} // namespace

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    // Every design at every size: nothing covers a text, and a text that fits at the
    // design's own scale fits at every scale (fonts are scaled with the design).
    void designsAtEverySize_data()
    {
        QTest::addColumn<int>("nr");
        for (std::size_t i = 0; i < alleSchermen().size(); ++i)
            QTest::newRow(alleSchermen()[i].naam) << int(i);
    }
    void designsAtEverySize()
    {
        QFETCH(int, nr);
        TestEnv env;
        const auto [tabel, look] = alleSchermen()[nr].ontwerp();
        Ontwerp ontwerp1(tabel, look);
        ontwerp1.maat(look.designTwips / 15);
        QCOMPARE(ontwerp1.canvas->scale(), 1.0);
        Ontwerp ontwerp(tabel, look);
        const auto pastOntwerp = pastBijOntwerp(*ontwerp1.canvas);
        for (const QSize s : schermen) {
            ontwerp.maat(s);
            const QString waar = QString("%1 at %2 x %3: ").arg(alleSchermen()[nr].naam).arg(s.width()).arg(s.height());
            const QStringList bedekt = bedekkingen(ontwerp.canvas, false);
            QVERIFY2(bedekt.isEmpty(), qPrintable(waar + "covered: " + bedekt.join(", ")));
            const QStringList weg = afgesneden(ontwerp.canvas, pastOntwerp);
            QVERIFY2(weg.isEmpty(), qPrintable(waar + "cut off: " + weg.join(", ")));
        }
    }

    // The screens set to work at every size: the exercise levels with a series started (pad,
    // question, clock shown), the worksheet maker with its rows, the sheets filled.
    void startedLevelsAtEverySize_data()
    {
        QTest::addColumn<int>("nr");
        for (std::size_t i = 0; i < alleSchermen().size(); ++i)
            if (starter(alleSchermen()[i].naam))
                QTest::newRow(alleSchermen()[i].naam) << int(i);
    }
    void startedLevelsAtEverySize()
    {
        QFETCH(int, nr);
        TestEnv env;
        Screens::get<frmStart>().load(); // the shared state some screens write at their load
        // The word problems read their question at load from Data under the working directory.
        const QString vorige = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(TALLIMO_SOURCE_DIR "/assets"));
        Form* f = alleSchermen()[nr].nieuw();
        f->show();
        QDir::setCurrent(vorige);
        QVERIFY(env.boxes().shown.empty());
        starter(alleSchermen()[nr].naam)(*f);
        QVERIFY2(env.boxes().shown.empty(), "the screen did not start");
        const auto [tabel, look] = alleSchermen()[nr].ontwerp();
        Ontwerp ontwerp1(tabel, look);
        ontwerp1.maat(look.designTwips / 15);
        const auto pastOntwerp = pastBijOntwerp(*ontwerp1.canvas);
        for (const QSize s : schermen) {
            f->window()->resize(s);
            QApplication::processEvents();
            const QString waar = QString("%1 x %2: ").arg(s.width()).arg(s.height());
            const QStringList bedekt = bedekkingen(f->canvas(), true);
            QVERIFY2(bedekt.isEmpty(), qPrintable(waar + "covered: " + bedekt.join(", ")));
            const QStringList weg = afgesneden(f->canvas(), pastOntwerp);
            QVERIFY2(weg.isEmpty(), qPrintable(waar + "cut off: " + weg.join(", ")));
        }
        f->unload();
    }

    // The memory levels with every pair found: the open cells (operands, sign, "=", the
    // answer box with a long answer) and the verdict at every size.
    void memoryCellsOpenAtEverySize()
    {
        for (const char* naam : {"frmKwabo7", "frmKwabo7b", "frmKwabo7c"}) {
            TestEnv env;
            const Scherm& s = *std::find_if(alleSchermen().begin(), alleSchermen().end(),
                                            [&](const Scherm& x) { return QByteArray(x.naam) == naam; });
            Form* f = s.nieuw();
            f->show();
            click(*f, "cmdMaal"); // the widest sign
            click(*f, "cmdGenereer");
            for (int k = 1; k <= 15; ++k) {
                click(*f, QString("cmdBeeldB%1").arg(k));
                click(*f, QString("cmdBeeldA%1").arg(k));
            }
            f->timer("Timer1")->fire();
            for (int i = 0; i < 15; ++i) {
                f->setText("txtWaarde1A", "100", i);
                f->setText("txtWaarde1B", "100", i);
                f->setText("txtAntwoord", "139", i);
            }
            f->setVisible("lblKeuze", true); // the verdict of a last click, as before a tick
            const auto [tabel, look] = s.ontwerp();
            Ontwerp ontwerp1(tabel, look);
            ontwerp1.maat(look.designTwips / 15);
            const auto pastOntwerp = pastBijOntwerp(*ontwerp1.canvas);
            for (const QSize maat : schermen) {
                f->window()->resize(maat);
                QApplication::processEvents();
                const QString waar = QString("%1 at %2 x %3: ").arg(naam).arg(maat.width()).arg(maat.height());
                const QStringList bedekt = bedekkingen(f->canvas(), true);
                QVERIFY2(bedekt.isEmpty(), qPrintable(waar + bedekt.join(", ")));
                const QStringList weg = afgesneden(f->canvas(), pastOntwerp);
                QVERIFY2(weg.isEmpty(), qPrintable(waar + "cut off: " + weg.join(", ")));
            }
            f->unload();
        }
    }

    // Every question of the shipped files shows whole in the question label of its level
    // at every size, as it does at the design's own scale.
    void shippedQuestionsFitAtEverySize()
    {
        TestEnv env;
        const struct {
            const char* scherm;
            const char* bestand;
        } niveaus[] = {{"frmKwabo12", "vraagjes1.txt"}, {"frmKwabo12b", "vraagjes2.txt"}, {"frmKwabo12c", "vraagjes3.txt"}};
        for (const auto& n : niveaus) {
            const auto s = std::find_if(alleSchermen().begin(), alleSchermen().end(),
                                        [&](const Scherm& x) { return QByteArray(x.naam) == n.scherm; });
            const auto [tabel, look] = s->ontwerp();
            Ontwerp bij1(tabel, look), ontwerp(tabel, look);
            bij1.maat(look.designTwips / 15);
            auto* label1 = bij1.canvas->findChild<QLabel*>("lblOpgave");
            auto* label = ontwerp.canvas->findChild<QLabel*>("lblOpgave");
            const QString pad = QStringLiteral(TALLIMO_SOURCE_DIR "/assets/Data/") + n.bestand;
            int nr = 0;
            while (const auto velden = vraagje::leesVraag(pad, ++nr)) {
                const QString& tekst = (*velden)[vraagje::Opgave];
                label1->setText(tekst);
                QVERIFY2(tekstPast(label1), qPrintable(QString("%1 line %2 at the design's scale").arg(n.bestand).arg(nr)));
                label->setText(tekst);
                for (const QSize maat : schermen) {
                    ontwerp.maat(maat);
                    QVERIFY2(tekstPast(label), qPrintable(QString("%1 line %2 at %3 x %4: %5")
                                                              .arg(n.bestand).arg(nr).arg(maat.width()).arg(maat.height()).arg(tekst)));
                }
            }
            QVERIFY(nr > 20);
        }
    }

    // "&MUZIEK AAN/UIT" on every screen that has it, at every size: one line, or
    // "MUZIEK" over "AAN/UIT", never "MUZIEK AAN/" over "UIT".
    void musicButtonBreaksAtTheBlank()
    {
        TestEnv env;
        for (const Scherm& s : alleSchermen()) {
            const auto [tabel, look] = s.ontwerp();
            Ontwerp ontwerp(tabel, look);
            auto* knop = ontwerp.canvas->findChild<QPushButton*>("cmdMediaPlayer");
            if (!knop)
                continue;
            for (const QSize maat : schermen) {
                ontwerp.maat(maat);
                const QFontMetricsF fm(knop->font());
                const QList<QRect> regels = opschrift(knop);
                const QString waar = QString("%1 at %2 x %3").arg(s.naam).arg(maat.width()).arg(maat.height());
                auto breedte = [&](const char* t) { return fm.tightBoundingRect(t).width(); };
                QList<qreal> verwacht;
                if (regels.size() == 1)
                    verwacht = {breedte("MUZIEK AAN/UIT")};
                else
                    verwacht = {breedte("MUZIEK"), breedte("AAN/UIT")};
                QVERIFY2(regels.size() == verwacht.size(), qPrintable(waar + QString(": %1 lines").arg(regels.size())));
                for (int i = 0; i < regels.size(); ++i)
                    QVERIFY2(qAbs(regels[i].width() - verwacht[i]) <= 3,
                             qPrintable(waar + QString(": line %1 is %2 wide, not %3").arg(i).arg(regels[i].width()).arg(verwacht[i])));
            }
        }
    }

    // The help box of every screen with help laid out in rooms from far too narrow to wide:
    // lines break at blanks only, and a broken sub-line keeps its five blanks.
    void helpLinesBreakOnlyAtBlanks()
    {
        TestEnv env;
        QFont f("Arial");
        f.setPixelSize(16);
        const QFontMetricsF fm(f);
        Screens::get<frmStart>().load(); // the shared state some screens write at their load
        for (const Scherm& s : alleSchermen()) {
            const DesignTable tabel = s.ontwerp().first;
            if (std::ranges::none_of(tabel, [](const ControlDef& d) { return d.name == QLatin1String("cmdHelp"); }))
                continue;
            Form* level = s.nieuw();
            level->show();
            click(*level, "cmdHelp");
            const QString tekst = env.boxes().last().text;
            level->unload();
            QVERIFY(tekst.contains("\r\n     -> "));
            for (int breedte = 60; breedte <= 900; breedte += 20) {
                controleerRegels(tekst, wrapTextAtBlanks(tekst, fm, breedte), fm, breedte);
                if (QTest::currentTestFailed())
                    qFatal("%s, %d pixels", s.naam, breedte);
            }
        }
    }

    void wrapAtBlanksCases()
    {
        QFont f("Arial");
        f.setPixelSize(20);
        const QFontMetricsF fm(f);
        auto w = [&](const char* t) { return fm.horizontalAdvance(t); };
        const struct {
            QString regel;
            qreal breedte;
            QStringList verwacht;
        } gevallen[] = {
            {"MUZIEK AAN/UIT", w("MUZIEK AAN/UIT"), {"MUZIEK AAN/UIT"}},
            {"MUZIEK AAN/UIT", w("MUZIEK AAN/"), {"MUZIEK", "AAN/UIT"}},
            {"MUZIEK AAN/UIT", 5, {"MUZIEK", "AAN/UIT"}}, // a word wider than the room stays whole
            {"&MUZIEK AAN/UIT", w("MUZIEK AAN/UIT"), {"&MUZIEK AAN/UIT"}}, // the "&" takes no room
            {"     -> je kunt je antwoord", w("     -> je kunt je"), {"     -> je kunt je", "     antwoord"}},
            {"was  42  .", w("was  42"), {"was  42", "."}},
            {"", 100, {""}},
        };
        for (const auto& g : gevallen)
            QCOMPARE(wrapAtBlanks(g.regel, fm, g.breedte, true), g.verwacht);
    }

    // The real box: as wide as its longest line needs; only a line longer than the screen
    // is broken, at blanks, its continuations indented as the line.
    void realBoxIsAsWideAsItsLongestLine()
    {
        QString kort = "1. Je kiest eerst het aantal oefeningen dat je wil maken.\r\n\r\n"
                       "2. Je klikt op de knoppen met cijfers om te antwoorden.\r\n"
                       "     -> je kunt je antwoord nog verbeteren door op de knop 'WIS' te klikken.";
        QString lang = kort + "\r\n     ->";
        for (int i = 0; i < 40; ++i)
            lang += " heel lang";
        for (const QString& tekst : {kort, lang}) {
            QStringList regels;
            QFont letter;
            int breedte = 0, scherm = 0;
            QTimer::singleShot(0, [&] {
                QWidget* box = QApplication::activeModalWidget();
                QVERIFY(box);
                auto* label = box->findChild<QLabel*>("boxText");
                regels = label->text().split('\n');
                letter = label->font();
                breedte = box->width();
                scherm = box->screen()->availableGeometry().width();
                box->findChild<QPushButton*>()->click();
            });
            msgBox(tekst, "Hulp bij de oefening.");
            QVERIFY(breedte <= scherm);
            controleerRegels(tekst, regels, QFontMetricsF(letter), scherm);
            if (tekst == kort)
                QCOMPARE(regels.size(), 4); // nothing broken
            else
                QVERIFY(regels.size() > 6);
        }
    }
};

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
