// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/semi.h"
#include "tests/engine/support/sorgentescriptata.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

using namespace engine;

namespace engine {

// Found by argument-dependent lookup, for QSet.
size_t qHash(const Seme& seme, size_t base = 0) {
    // QSet settles equal hashes with ==, so a collision costs time but never merges two different
    // seeds. The set sizes checked below therefore count distinct seeds.
    return qHashRange(seme.parole.begin(), seme.parole.end(), base);
}

}  // namespace engine

namespace {

const StatoXoshiro kEntropia = {0x1111, 0x2222, 0x3333, 0x4444};

// A reader that answers each call with the next of `risposte` (bytes given, at most those asked,
// or minus an errno), the bytes counting up from 0 over the whole conversation.
struct LettoreScriptato {
    QList<int> risposte;
    int chiamate = 0;
    unsigned char prossimo = 0;

    // The returned function holds a pointer to this object, so the object must outlive it. In
    // exchange, the caller can read `chiamate` afterwards to see how many calls were made.
    LeggiEntropia leggi() {
        return [this](void* dove, std::size_t quanti) -> std::ptrdiff_t {
            // Past the end of the list the answer is -EIO, so a reader that asks too often gets a
            // failure and still raises the count.
            const int r = risposte.value(chiamate++, -EIO);
            if (r <= 0) {
                return r;
            }
            // The cap keeps the write inside the caller's buffer: an answer of 5 to a call asking
            // for 1 byte gives 1.
            const std::size_t n = std::min(std::size_t(r), quanti);
            auto* byte = static_cast<unsigned char*>(dove);
            for (std::size_t i = 0; i < n; ++i) {
                // The counter moves on by the bytes delivered and not by calls, so 32 bytes read
                // in any pieces are 0 to 31 when put end to end.
                byte[i] = prossimo++;
            }
            return std::ptrdiff_t(n);
        };
    }
};

StatoXoshiro byteInOrdine() {
    StatoXoshiro e;
    std::array<unsigned char, sizeof e> byte;
    for (std::size_t i = 0; i < byte.size(); ++i) {
        byte[i] = static_cast<unsigned char>(i);
    }
    // Copying bytes, rather than writing out word values, makes the expected state right for
    // either byte order of the machine.
    std::memcpy(e.data(), byte.data(), sizeof e);
    return e;
}

const LeggiEntropia kNessunaEntropia = [](void*, std::size_t) -> std::ptrdiff_t { return -ENOSYS; };

const TracceDiAvvio kTracce = {123'456'789'000, 4242, 0x7ffd'1234'5000, {0x0102, 0x0304}};

// A child started with this argument prints its own traces and ends.
constexpr char kStampaTracce[] = "--stampa-tracce";

}  // namespace

// QTest data columns carry their values through the meta-type system, which has to know this type
// before addColumn and QFETCH can use it. The macro must stand outside any namespace.
Q_DECLARE_METATYPE(TracceDiAvvio)

class TestSemi : public QObject {
    Q_OBJECT

  private slots:
    void ogniIngressoCambiaIlSeme();
    void nessunaParolaResta();
    void duePerStessoOrologio();
    void entropiaUnaVoltaPerProgramma();
    void letturaDellEntropia_data();
    void letturaDellEntropia();
    void entropiaDelSistema();
    void riservaSoloSenzaEntropia();
    void dueAvviiSenzaEntropia_data();
    void dueAvviiSenzaEntropia();
    void tracceDiDueProgrammi();
};

void TestSemi::ogniIngressoCambiaIlSeme() {
    const Seme base = mescolaSeme(37800.5f, kEntropia, 0);
    QCOMPARE(mescolaSeme(37800.5f, kEntropia, 0), base);
    // A run later, a float step later, other entropy: each changes the seed.
    QSet<Seme> diversi{base};
    // Starts at 1 because run 0 is already in the set as `base`: 1 + 999 makes the 1000 expected.
    for (quint64 corsa = 1; corsa < 1000; ++corsa) {
        diversi.insert(mescolaSeme(37800.5f, kEntropia, corsa));
    }
    QCOMPARE(diversi.size(), 1000);
    // Floats near 37800.5 are 1/256 apart, so this is the smallest step up, to 37800.50390625.
    QVERIFY(mescolaSeme(std::nextafter(37800.5f, 1e9f), kEntropia, 0) != base);
    for (std::size_t w = 0; w < 4; ++w) {
        StatoXoshiro altra = kEntropia;
        // Flips the lowest bit of one word in a fresh copy, so a word left out of the mixing would
        // show up by its index.
        altra[w] ^= 1;
        QVERIFY(mescolaSeme(37800.5f, altra, 0) != base);
    }
}

void TestSemi::nessunaParolaResta() {
    // One bit of the counter changes every word of the seed, about half their bits.
    const Seme a = mescolaSeme(100.0f, kEntropia, 6);
    const Seme b = mescolaSeme(100.0f, kEntropia, 7);
    int bitDiversi = 0;
    for (std::size_t w = 0; w < 4; ++w) {
        QVERIFY(a.parole[w] != b.parole[w]);
        bitDiversi += std::popcount(a.parole[w] ^ b.parole[w]);
    }
    // The seeds have 256 bits, so unrelated ones differ in 128 on average, with a standard
    // deviation of 8. The bounds lie six deviations to either side. The inputs are fixed, so the
    // count is the same in each run.
    QVERIFY2(bitDiversi > 80 && bitDiversi < 176, qPrintable(QString::number(bitDiversi)));
}

void TestSemi::duePerStessoOrologio() {
    // Two sources made at the same clock value, many runs each: never one seed twice.
    SeminatoreDiSistema primo(std::make_unique<OrologioFisso>(36000.25));
    SeminatoreDiSistema secondo(std::make_unique<OrologioFisso>(36000.25));
    QSet<Seme> visti;
    // Both sources read the same hour, so the clock cannot tell them apart. If they gave the same
    // sequence, the set would end with 500 seeds instead of 1000.
    for (int i = 0; i < 500; ++i) {
        visti.insert(primo.prossimoSeme());
        visti.insert(secondo.prossimoSeme());
    }
    QCOMPARE(visti.size(), 1000);
}

void TestSemi::entropiaUnaVoltaPerProgramma() {
    const StatoXoshiro& e = entropiaDiAvvio();
    // Compares addresses, not contents: both calls must hand out the same object.
    QCOMPARE(&entropiaDiAvvio(), &e);
    QVERIFY(e != StatoXoshiro{});
}

void TestSemi::letturaDellEntropia_data() {
    QTest::addColumn<QList<int>>("risposte");
    QTest::addColumn<bool>("letta");
    QTest::addColumn<int>("chiamate");

    QTest::newRow("all at once") << QList<int>{32} << true << 1;
    QTest::newRow("short reads") << QList<int>{8, 8, 8, 8} << true << 4;
    // 31 bytes leave 1 to read, and the scripted 5 is cut to what the second call asks for.
    QTest::newRow("one byte short, then the rest") << QList<int>{31, 5} << true << 2;
    QTest::newRow("interrupted before the first") << QList<int>{-EINTR, 32} << true << 2;
    QTest::newRow("interrupted between short reads")
        << QList<int>{5, -EINTR, -EINTR, 27} << true << 4;
    QTest::newRow("no such call") << QList<int>{-ENOSYS} << false << 1;
    // Unlike -EINTR in the rows above, -EAGAIN must end the reading at the first call.
    QTest::newRow("not yet ready, without waiting") << QList<int>{-EAGAIN} << false << 1;
    QTest::newRow("fails after a short read") << QList<int>{16, -EIO} << false << 2;
    // An answer of 0 counts as failure; a loop that asked again after it might never end.
    QTest::newRow("gives nothing") << QList<int>{0} << false << 1;
    QTest::newRow("interrupted, then gives nothing") << QList<int>{-EINTR, 0} << false << 2;
}

void TestSemi::letturaDellEntropia() {
    QFETCH(QList<int>, risposte);
    QFETCH(bool, letta);
    QFETCH(int, chiamate);

    if (!letta) {
        // The expectation has to be set before the call that warns. QTest also fails the test if
        // the message never comes, so this checks that the warning is given.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("The system gave no entropy"));
    }
    LettoreScriptato lettore{risposte};
    const std::optional<StatoXoshiro> e = leggiEntropia(lettore.leggi());
    QCOMPARE(e.has_value(), letta);
    QCOMPARE(lettore.chiamate, chiamate);
    if (letta) {
        // Catches a short read stored in the wrong place: with 8, 8, 8, 8 the second piece must
        // land at byte 8, not over the first.
        QCOMPARE(*e, byteInOrdine());
    }
}

void TestSemi::entropiaDelSistema() {
    const std::optional<StatoXoshiro> prima = leggiEntropia(letturaDiSistema());
    const std::optional<StatoXoshiro> seconda = leggiEntropia(letturaDiSistema());
    // Leaves the test if either reading failed, so the next line does not dereference an empty
    // optional.
    QVERIFY(prima && seconda);
    QVERIFY(*prima != *seconda);
}

void TestSemi::riservaSoloSenzaEntropia() {
    int tracceLette = 0;
    const auto tracce = [&] {
        ++tracceLette;
        return kTracce;
    };
    LettoreScriptato lettore{{32}};
    QCOMPARE(scegliEntropia(lettore.leggi(), tracce), byteInOrdine());
    // The traces are passed as a function, and the count shows that it is not called while the
    // system gives entropy.
    QCOMPARE(tracceLette, 0);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("The system gave no entropy"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Seeding from the monotonic clock"));
    QCOMPARE(scegliEntropia(kNessunaEntropia, tracce), entropiaDiRiserva(kTracce));
    QCOMPARE(tracceLette, 1);
}

void TestSemi::dueAvviiSenzaEntropia_data() {
    QTest::addColumn<TracceDiAvvio>("altro");

    TracceDiAvvio t = kTracce;
    t.processo += 1;
    QTest::newRow("another process id") << t;
    // Starts again from kTracce, so each row differs from it in a single field and that field
    // alone must change the outcome.
    t = kTracce;
    t.indirizzo += 0x1000;
    QTest::newRow("loaded a page further") << t;
    t = kTracce;
    t.casualiDelKernel[0] ^= quint64(1) << 63;
    QTest::newRow("other kernel bytes, first half") << t;
    t = kTracce;
    t.casualiDelKernel[1] ^= 1;
    QTest::newRow("other kernel bytes, second half") << t;
    t = kTracce;
    t.nanosecondiMonotoni += 1;
    QTest::newRow("a nanosecond later") << t;
}

// Two starts whose system gives no entropy, in the same clock step of the time of day: their
// first seeds, and every later pair, still differ.
void TestSemi::dueAvviiSenzaEntropia() {
    QFETCH(TracceDiAvvio, altro);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("The system gave no entropy"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Seeding from the monotonic clock"));
    // One expectation is used up by one message, so the pair is set twice, once for each of the
    // two starts below.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("The system gave no entropy"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Seeding from the monotonic clock"));
    const StatoXoshiro primo = scegliEntropia(kNessunaEntropia, [] { return kTracce; });
    const StatoXoshiro secondo = scegliEntropia(kNessunaEntropia, [&] { return altro; });
    for (std::size_t w = 0; w < 4; ++w) {
        // Stricter than comparing whole states: a difference in one field must reach all four
        // words.
        QVERIFY(primo[w] != secondo[w]);
    }
    QSet<Seme> semi;
    for (quint64 corsa = 0; corsa < 100; ++corsa) {
        // Clock value and run number are the same for both starts, which leaves the entropy as the
        // sole difference: 2 starts of 100 runs give 200 seeds.
        semi.insert(mescolaSeme(36000.25f, primo, corsa));
        semi.insert(mescolaSeme(36000.25f, secondo, corsa));
    }
    QCOMPARE(semi.size(), 200);
}

// Real starts: what they leave to the fallback differs besides the clock.
void TestSemi::tracceDiDueProgrammi() {
    if (qEnvironmentVariableIsSet("DUEDADI_TEST_NO_CHILD_PROCESSES")) {
        QSKIP("this emulator starts no child process");
    }
    QList<QStringList> tracce;
    for (int i = 0; i < 2; ++i) {
        QProcess figlio;
        // Runs this same executable; the argument sends it into the early branch of main, so the
        // child runs no tests.
        figlio.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kStampaTracce)});
        QVERIFY(figlio.waitForFinished(60'000));
        QCOMPARE(figlio.exitCode(), 0);
        tracce << QString::fromLatin1(figlio.readAllStandardOutput()).split(u' ');
        // The fields come in the order main prints them: 0 clock, 1 process, 2 address, 3 and 4
        // the kernel bytes. The indices below rely on it.
        QCOMPARE(tracce.back().size(), 5);
    }
    QVERIFY(tracce[0][1] != tracce[1][1]);  // process ids
#ifdef __linux__
    // One differing half is enough, since the two words are parts of one random value.
    QVERIFY(tracce[0][3] != tracce[1][3] || tracce[0][4] != tracce[1][4]);  // AT_RANDOM
#endif
    QVERIFY(tracce[0][2] != QStringLiteral("0"));
    const TracceDiAvvio mie = tracceDiAvvio();
    QCOMPARE(mie.processo, quint64(QCoreApplication::applicationPid()));
}

int main(int argc, char** argv) {
    // Handled before QCoreApplication and QTest, so the child's standard output holds nothing but
    // the traces.
    if (argc == 2 && std::strcmp(argv[1], kStampaTracce) == 0) {
        const TracceDiAvvio t = tracceDiAvvio();
        // No newline at the end, as it would stay attached to the fifth field when the parent
        // splits at spaces.
        std::printf("%llu %llu %llu %llu %llu",
                    static_cast<unsigned long long>(t.nanosecondiMonotoni),
                    static_cast<unsigned long long>(t.processo),
                    static_cast<unsigned long long>(t.indirizzo),
                    static_cast<unsigned long long>(t.casualiDelKernel[0]),
                    static_cast<unsigned long long>(t.casualiDelKernel[1]));
        return 0;
    }
    // Must exist before the tests run, because applicationFilePath needs an application object.
    QCoreApplication app(argc, argv);
    TestSemi test;
    return QTest::qExec(&test, argc, argv);
}
#include "semi_tests.moc"
