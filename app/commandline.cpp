// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTranslator>

namespace shell {
namespace {

// The few words of Qt's own parser that its help and its errors print.
class ParserWords : public QTranslator {
  public:
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (qstrcmp(context, "QCommandLineParser") != 0) {
            return {};
        }
        static const struct {
            const char* english;
            const char* italian;
        } kWords[] = {
            {"Usage: %1", "Uso: %1"},
            {"Options:", "Opzioni:"},
            {"Arguments:", "Argomenti:"},
            {"[options]", "[opzioni]"},
            {"Unknown option '%1'.", "Opzione sconosciuta: «%1»."},
            {"Unknown options: %1.", "Opzioni sconosciute: %1."},
            {"Unexpected value after '%1'.", "Valore inatteso dopo «%1»."},
        };
        for (const auto& word : kWords) {
            if (qstrcmp(source, word.english) == 0) {
                return QString::fromUtf8(word.italian);
            }
        }
        return {};
    }
};

}  // namespace

Options readCommandLine(int& argc, char** argv) {
    QCoreApplication reader(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(DUEDADI_VERSION));
    ParserWords words;
    QCoreApplication::installTranslator(&words);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Due dadi: una lezione di probabilità sul lancio di due dadi."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Mostra questo aiuto ed esce."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Mostra la versione del programma ed esce."));
    const QCommandLineOption adatta(
        QStringLiteral("adatta"),
        QStringLiteral("Ogni schermata riempie la sua finestra, ingrandita o ridotta: "
                       "per il proiettore e la LIM."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(adatta);
    parser.process(reader);
    if (parser.isSet(help)) {
        parser.showHelp();
    }
    if (parser.isSet(version)) {
        parser.showVersion();
    }
    return {.adatta = parser.isSet(adatta)};
}

}  // namespace shell
