// SPDX-License-Identifier: MIT
// ovik-tool git-setup: git's diff and merge drivers for adventures.
#include "toolcommands.h"

#include "filewriter.h"
#include "toolparse.h"
#include "toolsupport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

// git runs driver commands through sh: single quotes keep every byte of
// the path as it is (spaces, double quotes, $, non-ASCII), and a single
// quote itself is closed, escaped and reopened.
QString quotedForShell(const QString &word)
{
    QString quoted = word;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// The editor settles conflicts for git mergetool: installed beside this
// program, or in its own folder of the build tree; else found on the PATH.
QString editorProgram()
{
    const QString folder = QCoreApplication::applicationDirPath();
    if (folder.isEmpty())
        return QStringLiteral("ovik");
    for (const QString &candidate : {folder + QStringLiteral("/ovik"), folder + QStringLiteral("/../app/ovik")})
        if (QFileInfo(candidate).isExecutable())
            return quotedForShell(QFileInfo(candidate).canonicalFilePath());
    return QStringLiteral("ovik");
}

} // namespace

int runGitSetup(const QStringList &arguments, ToolStreams io)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Makes git show adventures as text in diffs and merge them by meaning, in the repository of the current "
        "folder: adds \"*.zdv diff=ovik merge=ovik\" to .gitattributes and sets diff.ovik.textconv and "
        "merge.ovik.driver in the repository's own config, and mergetool.ovik.cmd for settling conflicts in the "
        "editor with git mergetool --tool=ovik."));
    const Parsed parsed = parse(parser, arguments, io, 0, 0);
    if (!parsed.ok)
        return parsed.status;
    const auto git = [&](const QStringList &gitArguments, QString *out = nullptr) {
        QProcess process;
        process.start(QStringLiteral("git"), gitArguments);
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            // The program's path is in the arguments: one line, whatever it holds.
            io.err << "git " << quotedFileName(gitArguments.join(QLatin1Char(' '))) << ": "
                   << (process.error() == QProcess::FailedToStart ? QStringLiteral("git cannot be run")
                                                                  : QString::fromLocal8Bit(process.readAllStandardError()).trimmed())
                   << "\n";
            return false;
        }
        if (out)
            *out = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
        return true;
    };
    QString top;
    if (!git({QStringLiteral("rev-parse"), QStringLiteral("--show-toplevel")}, &top))
        return ToolExit::Usage;
    // The program as it runs now, so that git finds the same one.
    const QString tool = QCoreApplication::applicationFilePath();
    const QString program = tool.isEmpty() ? QStringLiteral("ovik-tool") : quotedForShell(tool);
    if (!git({QStringLiteral("config"), QStringLiteral("diff.ovik.textconv"), program + QStringLiteral(" info --all")})
        || !git({QStringLiteral("config"), QStringLiteral("merge.ovik.name"), QStringLiteral("OVIK adventure merge")})
        || !git({QStringLiteral("config"), QStringLiteral("merge.ovik.driver"),
                 program + QStringLiteral(" merge %O %A %B -o %A")})
        || !git({QStringLiteral("config"), QStringLiteral("mergetool.ovik.cmd"),
                 editorProgram() + QStringLiteral(" --merge \"$BASE\" \"$LOCAL\" \"$REMOTE\" -o \"$MERGED\"")})
        || !git({QStringLiteral("config"), QStringLiteral("mergetool.ovik.trustExitCode"), QStringLiteral("true")}))
        return ToolExit::Usage;
    const QString attributesPath = QDir(top).filePath(QStringLiteral(".gitattributes"));
    const QByteArray line = "*.zdv diff=ovik merge=ovik";
    QByteArray attributes;
    QFile existing(attributesPath);
    if (existing.open(QIODevice::ReadOnly))
        attributes = existing.readAll();
    existing.close();
    if (!attributes.split('\n').contains(line)) {
        if (!attributes.isEmpty() && !attributes.endsWith('\n'))
            attributes += '\n';
        attributes += line + '\n';
        const FileResult written = writeFileSafely(QFile::encodeName(attributesPath), attributes);
        if (!written.ok) {
            io.err << quotedFileName(attributesPath) << ": " << describeFailure(written) << "\n";
            return ToolExit::Usage;
        }
    }
    io.out << "git now shows *.zdv as text and merges them with " << quotedFileName(tool.isEmpty() ? program : tool)
           << " in " << quotedFileName(top) << "\n";
    return ToolExit::Ok;
}

