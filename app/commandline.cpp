// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTranslator>

#include <cstdio>
#include <string>

namespace app {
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

struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Mostra questo aiuto ed esce.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Mostra la versione del programma ed esce.")};
    QCommandLineOption adatta{QStringLiteral("adatta"),
                              QStringLiteral("Ogni schermata riempie la sua finestra, ingrandita o "
                                             "ridotta: per il proiettore e la LIM.")};

    Parser() {
        parser.setApplicationDescription(QStringLiteral(
            "Due dadi: una lezione di probabilità sul lancio di due dadi.\n"
            "Accetta anche le opzioni di ogni programma Qt, come -platform, -display e -reverse."));
        // Qt's own options are single words after one dash: "-reverse" is not "-r -e -v ...".
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOption(help);
        parser.addOption(version);
        parser.addOption(adatta);
    }
};

void refuse(const QString& why) {
    std::fprintf(stderr, "%s: %s\nProva «%s --help» per l'elenco delle opzioni.\n",
                 qUtf8Printable(QCoreApplication::applicationName()), qUtf8Printable(why),
                 qUtf8Printable(QCoreApplication::applicationName()));
}

}  // namespace

QtSpelling::QtSpelling(int argc, char** argv) {
    words_.reserve(std::size_t(argc) * 2);
    for (int i = 0; i < argc; ++i) {
        const std::string word = argv[i];
        const std::size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        const bool ours = name == "--adatta" || name == "--help" || name == "--version";
        if (i > 0 && word.starts_with("--") && equals != std::string::npos && equals > 2 && !ours) {
            words_.push_back(word.substr(1, equals - 1));
            words_.push_back(word.substr(equals + 1));
        } else {
            words_.push_back(word);
        }
    }
    for (std::string& word : words_) {
        pointers_.push_back(word.data());
    }
    pointers_.push_back(nullptr);
    argc_ = int(words_.size());
}

void answerWithoutDisplay(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    Parser asked;
    // Whatever else is on the line is judged once Qt has taken its own options.
    asked.parser.parse(arguments);
    if (!asked.parser.isSet(asked.help) && !asked.parser.isSet(asked.version)) {
        return;
    }
    QCoreApplication reader(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(DUEDADI_VERSION));
    ParserWords words;
    QCoreApplication::installTranslator(&words);
    Parser parser;
    parser.parser.parse(QCoreApplication::arguments());
    if (parser.parser.isSet(parser.help)) {
        parser.parser.showHelp();
    }
    parser.parser.showVersion();
}

std::optional<Options> readCommandLine() {
    QCoreApplication::setApplicationVersion(QStringLiteral(DUEDADI_VERSION));
    ParserWords words;
    QCoreApplication::installTranslator(&words);
    Parser parser;
    if (!parser.parser.parse(QCoreApplication::arguments())) {
        refuse(parser.parser.errorText());
        return std::nullopt;
    }
    const QStringList stray = parser.parser.positionalArguments();
    if (!stray.isEmpty()) {
        refuse(stray.size() == 1 ? QStringLiteral("Argomento inatteso: «%1».").arg(stray.front())
                                 : QStringLiteral("Argomenti inattesi: «%1».")
                                       .arg(stray.join(QStringLiteral("», «"))));
        return std::nullopt;
    }
    return Options{.adatta = parser.parser.isSet(parser.adatta)};
}

}  // namespace app
