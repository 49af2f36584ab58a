#pragma once

// For the programs that drive windows on a screen (e.g. under Xvfb): pictures of the screen at each step.

#include <QString>

class QWidget;

// The folder the pictures go to: the program's first argument, or the current folder; made when missing,
// and kept for shot(). The standard output is left unbuffered, so that what the program says comes in
// order.
QString screenShotFolder(int argc, char** argv);

// From now on each picture's name starts with its running number ("01-", "02-", ...), for programs that
// picture the same kind of step more than once.
void numberScreenShots();

// Lets the screen settle, then saves a picture of it as `name` (".png" added when it has no suffix) in the
// folder and says so on the standard output. Where the platform gives no picture of the screen (offscreen),
// the visible windows are painted at their places, the active one last.
void shot(const QString& name);

// Takes a picture (as shot) the next time `widget` is shown, for a step that shows it only while the work
// it stands for holds the event loop (the export's wait picture): the picture is taken as soon as that work
// lets the events through.
void shotWhenShown(QWidget* widget, const QString& name);
