// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "toolkit/platform/pageaddress.h"

#ifdef _WIN32
#include "toolkit/application.h"
#include "toolkit/widgets/message.h"
#endif

namespace app {
namespace {

// The few words of Qt's own parser that its help and its errors print.
class ParserWords : public QTranslator {
  public:
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        // Qt asks an installed translator about every context. A null QString means no translation
        // here, so Qt moves on to the next translator and at last to the English source.
        if (qstrcmp(context, "QCommandLineParser") != 0) {
            return {};
        }
        // The English must match Qt's source text to the letter, or the lookup misses and the
        // English is printed. Each %1 stays in the Italian because Qt fills it in after
        // translating.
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

// The options are members so that callers can hand the same objects to isSet(). Callers use
// parse(), which neither prints nor exits, and so decide themselves what to do with help, version
// and errors.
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

// A program started from Windows' menus or a shortcut has no terminal to print to: there the
// answer is also shown in a box, which the program waits on before it ends.
void tell(std::FILE* stream, const QString& text, const QString& html, bool problem) {
    std::fputs(qUtf8Printable(text), stream);
    // Flushed before the box opens, since the box holds the program until it is closed.
    std::fflush(stream);
#ifdef _WIN32
    toolkit::showNoticeAndWait({QStringLiteral("rigadicomando"), QStringLiteral("Due dadi"), html},
                               problem);
#else
    Q_UNUSED(html);
    Q_UNUSED(problem);
#endif
}

// Only reports: the caller still has to give up. It needs an application object, from which the
// name comes.
void refuse(const QString& why) {
    const QString name = QCoreApplication::applicationName();
    const QString hint = QStringLiteral("Prova «%1 --help» per l'elenco delle opzioni.").arg(name);
    // One arg() call with all three texts fills the places in a single pass, so a "%2" typed by
    // the user inside why is left alone. The same typed text is escaped for the box, where "<"
    // would otherwise start a tag.
    tell(stderr, QStringLiteral("%1: %2\n%3\n").arg(name, why, hint),
         QStringLiteral("<p>%1</p><p>%2</p>").arg(why.toHtmlEscaped(), hint.toHtmlEscaped()), true);
}

}  // namespace

QtSpelling::QtSpelling(int argc, char** argv) {
    words_.reserve(std::size_t(argc) * 2);
    for (int i = 0; i < argc; ++i) {
        const std::string word = argv[i];
        const std::size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        const bool ours = name == "--adatta" || name == "--help" || name == "--version";
        // "--platform=offscreen" has its "=" at 10, so it becomes "-platform" and "offscreen". The
        // program's name (i = 0) and a nameless "--=x" stay whole. So does "--adatta=x", which the
        // parser then refuses for its unexpected value instead of finding a stray "x".
        if (i > 0 && word.starts_with("--") && equals != std::string::npos && equals > 2 && !ours) {
            words_.push_back(word.substr(1, equals - 1));
            words_.push_back(word.substr(equals + 1));
        } else {
            words_.push_back(word);
        }
    }
    // Pointers are taken only once words_ is complete: a growing vector moves its strings, and a
    // short string keeps its characters inside itself.
    for (std::string& word : words_) {
        pointers_.push_back(word.data());
    }
    // argv ends with a null pointer by C convention; argc_ does not count it.
    pointers_.push_back(nullptr);
    argc_ = int(words_.size());
}

QString helpAsTable(const QString& help) {
    // An option's line: two blanks, the option, two blanks or more, the start of its description;
    // a line of blanks and words alone goes on with the description above it.
    static const QRegularExpression kOption(QStringLiteral("^  (\\S.*?) {2,}(\\S.*)$"));
    static const QRegularExpression kMore(QStringLiteral("^ {3,}(\\S.*)$"));
    QString html;
    QStringList row;
    bool inTable = false;
    // A row is held back until a line that does not continue it, because its description may still
    // grow. With no row pending this does nothing, so it can be called at any time.
    const auto endRow = [&] {
        if (!row.isEmpty()) {
            html += QStringLiteral("<tr><td style=\"white-space: pre\">%1</td><td>%2</td></tr>")
                        .arg(row[0].toHtmlEscaped(), row[1].toHtmlEscaped());
            row.clear();
        }
    };
    for (const QString& line : help.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch option = kOption.match(line);
        const QRegularExpressionMatch more = kMore.match(line);
        if (option.hasMatch()) {
            endRow();
            if (!inTable) {
                html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">");
                inTable = true;
            }
            row = {option.captured(1), option.captured(2)};
        } else if (more.hasMatch() && !row.isEmpty()) {
            row[1] += QLatin1Char(' ') + more.captured(1);
        } else {
            // A blank line, a heading or a continuation with no row before it closes the table;
            // the next option opens a new one.
            endRow();
            if (inTable) {
                html += QStringLiteral("</table>");
                inTable = false;
            }
            if (!line.trimmed().isEmpty()) {
                html += QStringLiteral("<p>%1</p>").arg(line.trimmed().toHtmlEscaped());
            }
        }
    }
    // The text may end on an option's line, with nothing after it to close the row and the table.
    endRow();
    if (inTable) {
        html += QStringLiteral("</table>");
    }
    return html;
}

void answerWithoutDisplay(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        // No application object exists yet, so the arguments are decoded by hand.
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    Parser asked;
    // Whatever else is on the line is judged once Qt has taken its own options.
    asked.parser.parse(arguments);
    // Returning before any application object is made matters: Qt allows one at a time, and main
    // makes its own next.
    if (!asked.parser.isSet(asked.help) && !asked.parser.isSet(asked.version)) {
        return;
    }
#ifdef _WIN32
    // Windows always has a display, and the box needs one.
    toolkit::Application reader(argc, argv);
#else
    QCoreApplication reader(argc, argv);
#endif
    QCoreApplication::setApplicationVersion(QStringLiteral(DUEDADI_VERSION));
    ParserWords words;
    // Installed before helpText(), which translates its words when called. Qt does not own the
    // translator, so words must outlive every use of it.
    QCoreApplication::installTranslator(&words);
    Parser parser;
    parser.parser.parse(QCoreApplication::arguments());
    // Help wins when both are asked for.
    if (parser.parser.isSet(parser.help)) {
        const QString help = parser.parser.helpText();
        tell(stdout, help, helpAsTable(help), false);
    } else {
        const QString version = QStringLiteral("%1 %2").arg(QCoreApplication::applicationName(),
                                                            QCoreApplication::applicationVersion());
        tell(stdout, version + QLatin1Char('\n'), version.toHtmlEscaped(), false);
    }
    // Ends the process from here, so main never goes on to its own application object.
    std::exit(EXIT_SUCCESS);
}

std::optional<Options> readCommandLine() {
    QCoreApplication::setApplicationVersion(QStringLiteral(DUEDADI_VERSION));
    // Local on purpose: a QTranslator removes itself from the application when destroyed, so the
    // Italian words serve this function alone.
    ParserWords words;
    QCoreApplication::installTranslator(&words);
    Parser parser;
    if (!parser.parser.parse(QCoreApplication::arguments())) {
        refuse(parser.parser.errorText());
        return std::nullopt;
    }
    const QStringList stray = parser.parser.positionalArguments();
    if (!stray.isEmpty()) {
        // With "a" and "b" left over, the join gives "«a», «b»": the outer marks come from the
        // message, the inner ones from the separator.
        refuse(stray.size() == 1 ? QStringLiteral("Argomento inatteso: «%1».").arg(stray.front())
                                 : QStringLiteral("Argomenti inattesi: «%1».")
                                       .arg(stray.join(QStringLiteral("», «"))));
        return std::nullopt;
    }
    // Either source is enough; the page address is asked only when the option is absent.
    return Options{.adatta = parser.parser.isSet(parser.adatta) ||
                             toolkit::pageAddressAsks(QStringLiteral("adatta"))};
}

}  // namespace app
