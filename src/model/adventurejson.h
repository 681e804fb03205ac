// SPDX-License-Identifier: MIT
#pragma once
// A JSON form of the whole record that people can read and diff, and that
// keeps every byte: texts as text, settings by name, grids as rows of marks.
#include "adventure.h"
#include <QJsonDocument>
#include <QList>
#include <QString>

QJsonDocument adventureToJson(const TAdventure &adventure);

// Fills the record from a document; on failure names the field at fault and
// leaves the record in an unspecified state (callers parse into a copy).
bool adventureFromJson(const QJsonDocument &document, TAdventure &adventure, QString *error);

// JSON given as text is refused above this size: an adventure's form is
// about 465 KB, so anything much larger is not one.
constexpr qint64 JsonInputLimit = 4 * 1024 * 1024;

// The strict reading of JSON text every document of ours goes through:
// size, shape bounds, syntax and keys given twice.
bool parseJsonStrictly(const QByteArray &text, QJsonDocument &document, QString *error);

// Parses text strictly (syntax, size, keys that appear twice), then reads
// the adventure form, whose level numbers must match their places.
bool adventureFromJsonText(const QByteArray &text, TAdventure &adventure, QString *error);

// One level in the same form, wrapped as {"format": "ovik-level", ...}: what
// the clipboard and "ovik-tool export --level" carry.
QJsonDocument levelToJsonDocument(const TLevel &level, int number);

// File: every value a file may hold, as the adventure form keeps them.
// Editor: only values the editor's controls can give a level.
enum class LevelValues { File, Editor };
bool levelFromJsonText(const QByteArray &text, TLevel &level, LevelValues values, QString *error);

// Several levels in the same form, {"format": "ovik-levels", "levels": [...]}
// in their order, each with its number in the adventure it came from: what
// the clipboard carries when several levels are copied.
QJsonDocument levelsToJsonDocument(const QList<TLevel> &levels, const QList<int> &numbers);
// Whether text is that form at all (whatever its levels hold).
bool isLevelsJsonText(const QByteArray &text);
bool levelsFromJsonText(const QByteArray &text, QList<TLevel> &levels, LevelValues values, QString *error);
