#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <optional>

// A test that needs a second program (another program writing to the database, a run of the back-up program
// that is killed) runs its own binary again: the first argument names the role the second run plays, and
// main() hands such a run to the role instead of running the tests. The two talk in lines: the second
// process says where it has got to and waits for a word to go on.

struct SecondProcessRole {
    const char* argument;                        // the first argument that picks the role
    std::function<int(const QStringList&)> play; // is given the arguments after it; gives the exit code
};

// In main(), before the application is made: the exit code of the role the arguments name, if they name one.
std::optional<int> playSecondProcessRole(int argc, char** argv, std::initializer_list<SecondProcessRole> roles);

// In the second process: a line to the test.
void tellTest(const char* line);
// In the second process: waits for the test's word to go on; false when the test closed the channel.
bool awaitTest();

// A program of the tests' own, built beside them (such as hold_write_lock).
struct TestProgram {
    QString path;
};

// In the test: this binary started again in a role, or a program of the tests' own, killed at the end of the
// test if it is still running.
class SecondProcess {
public:
    SecondProcess(const char* role, const QStringList& arguments);
    SecondProcess(const TestProgram& program, const QStringList& arguments);
    ~SecondProcess();
    SecondProcess(const SecondProcess&) = delete;
    SecondProcess& operator=(const SecondProcess&) = delete;

    // The next line it says, without its line end; empty when it ends first or says nothing for `timeoutMs`.
    QByteArray nextLine(int timeoutMs = 30000);
    // Tells it to go on.
    void go();
    // Waits for its end: its exit code, or -1 when it did not end on its own within `timeoutMs`.
    int finish(int timeoutMs = 30000);
    bool isRunning() const { return process_.state() != QProcess::NotRunning; }
    // Ends it at once, as a crash or a power switch would (SIGKILL), and waits until it is gone.
    void kill();
    // What it wrote to its error output.
    QByteArray errors();

private:
    QProcess process_;
};
