/*
 * Lets a test binary act as its own second process. playSecondProcessRole picks a role by the
 * first argument and hands it the rest. SecondProcess starts the binary, or another test program,
 * through QProcess. The two then exchange lines: the child writes with tellTest and blocks in
 * awaitTest until the parent's go() sends a line.
 */
#include "SecondProcess.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

std::optional<int> playSecondProcessRole(int argc, char** argv, std::initializer_list<SecondProcessRole> roles) {
    if (argc < 2)
        return std::nullopt;
    for (const SecondProcessRole& role : roles) {
        // Matched exactly against the first argument; the first listed role that matches wins.
        if (std::strcmp(argv[1], role.argument) != 0)
            continue;
        QStringList arguments;
        for (int i = 2; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        return role.play(arguments);
    }
    return std::nullopt;
}

void tellTest(const char* line) {
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    // Flushed at once, since the test reads the pipe line by line and waits for each.
    std::fflush(stdout);
}

bool awaitTest() {
    char line[16];
    // Any line counts as the word; a line longer than 15 characters leaves its rest for the next
    // call.
    return std::fgets(line, sizeof line, stdin) != nullptr;
}

SecondProcess::SecondProcess(const char* role, const QStringList& arguments)
    : SecondProcess(TestProgram{QCoreApplication::applicationFilePath()}, QStringList{QString::fromLatin1(role)} + arguments) {}

SecondProcess::SecondProcess(const TestProgram& program, const QStringList& arguments) {
    process_.start(program.path, arguments);
    process_.waitForStarted();
}

SecondProcess::~SecondProcess() {
    if (process_.state() != QProcess::NotRunning)
        kill();
}

QByteArray SecondProcess::nextLine(int timeoutMs) {
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead(timeoutMs))
            return process_.canReadLine() ? process_.readLine().trimmed() : QByteArray();
    }
    return process_.readLine().trimmed();
}

void SecondProcess::go() {
    process_.write("go\n");
    process_.waitForBytesWritten();
}

int SecondProcess::finish(int timeoutMs) {
    if (!process_.waitForFinished(timeoutMs) || process_.exitStatus() != QProcess::NormalExit)
        return -1;
    return process_.exitCode();
}

void SecondProcess::kill() {
    process_.kill();
    process_.waitForFinished();
}

QByteArray SecondProcess::errors() {
    const QByteArray said = process_.readAllStandardError();
    // When nothing was written and the start failed, QProcess's own message is given instead.
    return said.isEmpty() && process_.error() == QProcess::FailedToStart ? process_.errorString().toLocal8Bit() : said;
}
