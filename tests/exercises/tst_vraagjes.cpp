// Question lines: splitting, the operation codes, reading question n from a file under
// the working directory, the answer comparison, and every line of the shipped files.
#include "exercises/word_problems/vraagje.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace tallimo;
using namespace tallimo::vraagje;

namespace {

// Besides the 8 and 7 of the sum, the text holds the numbers 3 and 11, which the tests use to show
// that extra numbers are allowed.
const QString voorbeeld = QStringLiteral(
    "De meester verdeelde gisteren een pak prentjes onder 8 brave leerlingen, waarvan er 3 onlangs 11 jaar "
    "geworden waren. Ze kregen elk 7 prentjes. Hoeveel prentjes verdeelde de meester ?");

// A working directory of its own with Data/vraagjes1.txt, for as long as it lives.
struct Werkmap {
    // The members are set up in the order they are declared, so vorige holds the old working
    // directory before the constructor body moves into dir.
    QTemporaryDir dir;
    QString vorige = QDir::currentPath();
    Werkmap() { QDir::setCurrent(dir.path()); }
    // Restores the directory in place when this Werkmap was made; two of them must be destroyed in
    // reverse order of making, as scopes do.
    ~Werkmap() { QDir::setCurrent(vorige); }
    // Writes the bytes to map/naam under the temporary directory, making the folder first; the
    // default is Data/vraagjes1.txt.
    void schrijf(const QByteArray& bytes, const QString& map = QStringLiteral("Data"),
                 const QString& naam = QStringLiteral("vraagjes1.txt"))
    {
        QDir(dir.path()).mkpath(map);
        QFile f(dir.filePath(map + QLatin1Char('/') + naam));
        // A file that cannot be opened, or a short write, ends the whole run.
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write the fixture");
    }
};

// Builds aantal lines of seven fields with CR LF, each a right sum with code 1: for i = 2 the line
// is "Vraag 2|2|1|1|3|s|w".
QByteArray regelsVan(int aantal)
{
    QByteArray b;
    for (int i = 1; i <= aantal; ++i)
        b += "Vraag " + QByteArray::number(i) + "|" + QByteArray::number(i) + "|1|1|" + QByteArray::number(i + 1) + "|s|w\r\n";
    return b;
}

// How the screens set the question label's font at scale 1: Arial 20.25 pt bold,
// 4/3 pixel per point.
QFont opgaveFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(27);
    return f;
}

} // namespace

class TestVraagjes : public QObject {
    Q_OBJECT
private slots:
    // Splitting at every bar keeps blanks and empty fields as they stand; a line without a bar,
    // even an empty one, gives a single field.
    void splitting_data()
    {
        QTest::addColumn<QString>("regel");
        QTest::addColumn<QStringList>("velden");
        QTest::newRow("example") << voorbeeld + "|8|7|3|56|8 x 7 = 56|vermenigvuldigen"
                                 << QStringList{voorbeeld, "8", "7", "3", "56", "8 x 7 = 56", "vermenigvuldigen"};
        QTest::newRow("blanks stay") << " 3 | 4 |x|12 " << QStringList{" 3 ", " 4 ", "x", "12 "};
        QTest::newRow("empty fields") << "||a||" << QStringList{"", "", "a", "", ""};
        QTest::newRow("no bar") << "alleen tekst" << QStringList{"alleen tekst"};
        QTest::newRow("empty line") << "" << QStringList{""};
    }
    void splitting()
    {
        QFETCH(QString, regel);
        QFETCH(QStringList, velden);
        QCOMPARE(splitsVelden(regel), velden);
    }

    // Only the single characters 1 to 4 become signs; any other code, padded, with a leading zero
    // or longer, comes back unchanged.
    void operationCodes()
    {
        const std::pair<const char*, const char*> gevallen[] = {
            {"1", "+"}, {"2", "-"}, {"3", "x"}, {"4", ":"}, {"X", "X"}, {" 3", " 3"}, {"3 ", "3 "},
            {"", ""},   {"+", "+"}, {":", ":"}, {"5", "5"}, {"11", "11"}, {"03", "03"},
        };
        for (auto [code, teken] : gevallen)
            QCOMPARE(tekenVoorCode(QString::fromLatin1(code)), QString::fromLatin1(teken));
    }

    void answers()
    {
        // Only the case of letters is ignored: a blank or a leading zero makes an answer differ,
        // and two empty answers count as the same.
        struct Geval { const char* getypt; const char* verwacht; bool juist; };
        const Geval gevallen[] = {
            {"x", "x", true},   {"X", "x", true},   {"x", "X", true},  {"56", "56", true}, {"", "", true},
            {"056", "56", false}, {"7", "07", false}, {"56 ", "56", false}, {"56", "56 ", false},
            {"", "56", false},  {"56", "", false},  {"*", "x", false}, {"+", "-", false},
        };
        for (const Geval& g : gevallen)
            QVERIFY2(zelfdeAntwoord(QString::fromLatin1(g.getypt), QString::fromLatin1(g.verwacht)) == g.juist, g.getypt);
    }

    void readingQuestionN_data()
    {
        QTest::addColumn<QByteArray>("bestand");
        QTest::addColumn<int>("n");
        // An empty list means leesVraag is expected to return no value.
        QTest::addColumn<QStringList>("velden"); // empty: no question

        const QByteArray vb = voorbeeld.toLatin1() + "|8|7|3|56|8 x 7 = 56|vermenigvuldigen";
        QTest::newRow("first line") << vb + "\r\n" + regelsVan(3) << 1
                                    << QStringList{voorbeeld, "8", "7", "3", "56", "8 x 7 = 56", "vermenigvuldigen"};
        // The 20th line is read even though a 21st line follows it.
        QTest::newRow("line n is question n") << regelsVan(20) + "Eenentwintig|1|1|1|2|s|w\r\n" << 20
                                              << QStringList{"Vraag 20", "20", "1", "1", "21", "s", "w"};
        QTest::newRow("Windows-1252") << QByteArray("Zo\xEB betaalt 5 \x80|5|2|2|3|5 - 2 = 3|aftrekken\r\n") << 1
                                      << QStringList{QString::fromUtf8("Zoë betaalt 5 €"), "5", "2", "2", "3", "5 - 2 = 3", "aftrekken"};
        // A bar in the text makes eight fields, and the line is still read.
        QTest::newRow("a bar in the text moves the fields on") << QByteArray("Een | twee|8|7|3|56|8 x 7 = 56|maal\r\n") << 1
                                                               << QStringList{"Een ", " twee", "8", "7", "3", "56", "8 x 7 = 56", "maal"};
        // An eighth field is kept as a field of its own, while a line of six fields, two rows
        // below, is no question.
        QTest::newRow("eighth field kept apart") << QByteArray("t|1|2|1|3|1 + 2 = 3|optellen|extra") << 1
                                                 << QStringList{"t", "1", "2", "1", "3", "1 + 2 = 3", "optellen", "extra"};
        QTest::newRow("seven empty fields") << QByteArray("||||||\r\n") << 1 << QStringList{"", "", "", "", "", "", ""};
        QTest::newRow("last line without CR LF") << regelsVan(1) + "Laatste|2|2|3|4|2 x 2 = 4|maal" << 2
                                                 << QStringList{"Laatste", "2", "2", "3", "4", "2 x 2 = 4", "maal"};
        QTest::newRow("LF only") << QByteArray("a|1|1|1|2|s|w\nb|2|2|1|4|s|w\n") << 2 << QStringList{"b", "2", "2", "1", "4", "s", "w"};
        QTest::newRow("six fields") << QByteArray("t|1|2|1|3|1 + 2 = 3\r\n") << 1 << QStringList{};
        QTest::newRow("empty file") << QByteArray() << 1 << QStringList{};
        QTest::newRow("five lines, question 6") << regelsVan(5) << 6 << QStringList{};
        // An empty first line is not a question, even with good lines after it.
        QTest::newRow("empty line") << QByteArray("\r\n") + regelsVan(2) << 1 << QStringList{};
    }
    void readingQuestionN()
    {
        QFETCH(QByteArray, bestand);
        QFETCH(int, n);
        QFETCH(QStringList, velden);
        Werkmap w;
        w.schrijf(bestand);
        // vraagjesPad is resolved against the working directory that Werkmap has just set.
        const auto gelezen = leesVraag(vraagjesPad(QStringLiteral("vraagjes1.txt")), n);
        if (velden.isEmpty())
            QVERIFY(!gelezen);
        else
            QCOMPARE(gelezen.value_or(QStringList{"(none)"}), velden);
    }

    void thePathFollowsTheWorkingDirectory()
    {
        Werkmap w;
        // Neither file is at the exact Data/vraagjes1.txt, one differing in the folder's case and
        // one in the name's, so reading question 1 must fail.
        w.schrijf(regelsVan(2), QStringLiteral("data"));
        w.schrijf(regelsVan(2), QStringLiteral("Data"), QStringLiteral("Vraagjes1.txt"));
        QCOMPARE(vraagjesPad(QStringLiteral("vraagjes1.txt")), w.dir.path() + QStringLiteral("/Data/vraagjes1.txt"));
        QVERIFY2(!leesVraag(vraagjesPad(QStringLiteral("vraagjes1.txt")), 1), "the case of Data and the name counts");

        // The second Werkmap moves the working directory on, so the same call now finds its file,
        // and nothing is written into the first directory's Data; on destruction ander restores
        // w's directory first, then w restores the old one.
        Werkmap ander;
        ander.schrijf(regelsVan(2));
        QVERIFY(leesVraag(vraagjesPad(QStringLiteral("vraagjes1.txt")), 1));
        QVERIFY(!QFileInfo::exists(w.dir.filePath(QStringLiteral("Data/vraagjes1.txt"))));
    }

    // Every line of the files we ship, read with the real reader, against the format
    // the screens rely on, with every sum worked out again.
    void shippedFiles_data()
    {
        QTest::addColumn<QString>("bestand");
        QTest::addColumn<int>("niveau");
        QTest::newRow("level a") << "vraagjes1.txt" << 1;
        QTest::newRow("level b") << "vraagjes2.txt" << 2;
        QTest::newRow("level c") << "vraagjes3.txt" << 3;
    }
    void shippedFiles()
    {
        QFETCH(QString, bestand);
        QFETCH(int, niveau);
        // The path is taken while the assets folder is the working directory; the working
        // directory is restored before any check can end the test.
        const QString vorige = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(TALLIMO_SOURCE_DIR "/assets"));
        const QString pad = vraagjesPad(bestand);
        QDir::setCurrent(vorige);

        QFile f(pad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // The file ends in CR LF and has no UTF-8 byte order mark; each line must end in exactly
        // one CR and must not be empty.
        QVERIFY(bytes.endsWith("\r\n"));
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        QList<QByteArray> ruw = bytes.split('\n');
        // Splitting at every LF leaves an empty piece after the final line end.
        ruw.removeLast(); // after the last line end
        for (const QByteArray& r : ruw)
            QVERIFY2(r.endsWith('\r') && r.count('\r') == 1 && r.size() > 1, r.constData());

        const QStringList tekens = {"+", "-", "x", ":"};
        const QStringList woorden = {"optellen", "aftrekken", "vermenigvuldigen", "delen"};
        // Numbers 0 to 100 without a leading zero: "07" and "101" both fail.
        const QRegularExpression getal(QStringLiteral("^(0|[1-9][0-9]?|100)$"));
        const QRegularExpression woordGetal(QStringLiteral("\\b[0-9]+\\b"));
        const QFontMetrics fm(opgaveFont());
        QSet<QString> codes;
        int n = 0;
        // Questions are read as 1, 2, 3 and so on until one is missing; comparing n with the raw
        // line count below shows the loop stopped only at the end of the file.
        while (const auto v = leesVraag(pad, n + 1)) {
            ++n;
            const QStringList& velden = *v;
            const QString waar = QStringLiteral("%1 line %2").arg(bestand).arg(n);
            // A failure names the file, the line and the fields joined by bars again.
            const auto eis = [&](bool ok, const char* wat) {
                if (!ok)
                    QFAIL(qPrintable(waar + ": " + wat + "\n  " + velden.join('|')));
            };
            eis(velden.size() == aantalVelden, "seven fields");
            for (const QString& veld : velden)
                eis(!veld.isEmpty() && veld.trimmed() == veld, "no empty field, no blank around a field");
            eis(getal.match(velden[Getal1]).hasMatch() && getal.match(velden[Getal2]).hasMatch()
                    && getal.match(velden[Uitkomst]).hasMatch(),
                "numbers 0 .. 100 without a leading zero");
            const int code = velden[Code].toInt();
            eis(velden[Code].size() == 1 && code >= 1 && code <= 4, "code 1 .. 4");
            codes << velden[Code];
            const int a = velden[Getal1].toInt(), b = velden[Getal2].toInt(), r = velden[Uitkomst].toInt();
            // A division by zero gives -1, so the result check fails rather than the division; for
            // 8|7|3 the sum is 8 × 7 = 56.
            const int juist = code == 1 ? a + b : code == 2 ? a - b : code == 3 ? a * b : (b ? a / b : -1);
            eis(code != 4 || (b != 0 && a % b == 0), "a whole quotient");
            eis(r == juist, "the result is right");
            eis(velden[Oplossing] == QStringLiteral("%1 %2 %3 = %4").arg(a).arg(tekens[code - 1]).arg(b).arg(r), "solution text");
            eis(velden[Bewerking] == woorden[code - 1], "operation word");

            const QString& tekst = velden[Opgave];
            // Any ? or ! right after a character other than a blank fails, as in "prentjes?".
            eis(!tekst.contains(QRegularExpression(QStringLiteral("[^ ][?!]"))), "a blank before ? and !");
            QStringList inTekst;
            // Whole runs of digits are collected, so the 11 in the example counts as a number in
            // the text.
            for (const auto& m : woordGetal.globalMatch(tekst))
                inTekst << m.captured();
            eis(inTekst.contains(velden[Getal1]), "the first number in the text");
            // Levels 1 and 2 need both numbers in the text and level 3 only the first; level 1
            // also needs the second number after the first and both at most 20.
            if (niveau < 3)
                eis(inTekst.contains(velden[Getal2]), "the second number in the text");
            if (niveau == 1) {
                const int eerste = inTekst.indexOf(velden[Getal1]);
                eis(inTekst.indexOf(velden[Getal2], eerste + 1) > eerste, "both numbers in the order of the sum");
                eis(a <= 20 && b <= 20, "small numbers");
            }
            // Wrapped at 11415 / 15 = 761 pixels, the text must fit in 1935 / 15 = 129 pixels of
            // height.
            const QRect nodig = fm.boundingRect(QRect(0, 0, 11415 / 15, 10000), Qt::TextWordWrap, tekst);
            eis(nodig.height() <= 1935 / 15 && nodig.width() <= 11415 / 15, "the text fits lblOpgave");
        }
        QVERIFY2(n >= 20, qPrintable(QStringLiteral("%1 holds %2 questions").arg(bestand).arg(n)));
        QCOMPARE(n, ruw.size());
        // Each file uses all four operation codes.
        QCOMPARE(codes.size(), 4);
    }
};

QTEST_MAIN(TestVraagjes)
#include "tst_vraagjes.moc"
