#pragma once

#include "data/Database.h"

#include <QString>

namespace admin {

// What the welcome screen keeps: each user's own notes (Users.Notes) and the company notice board
// (BusinessInfo.CoMemo). A Null text reads as empty; a save stores the text as typed.

QString readNotes(const data::Database& db, int userId);
// Writes the notes of that user only.
void saveNotes(const data::Database& db, int userId, const QString& notes);

QString readNoticeBoard(const data::Database& db);
void saveNoticeBoard(const data::Database& db, const QString& notice);

} // namespace admin
