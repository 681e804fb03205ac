#pragma once
// A JSON form of the whole record that people can read and diff, and that
// keeps every byte: texts as text, settings by name, grids as rows of marks.
#include "adventure.h"
#include <QJsonDocument>
#include <QString>

QJsonDocument adventureToJson(const TAdventure &adventure);

// Fills the record from a document; on failure names the field at fault and
// leaves the record in an unspecified state (callers parse into a copy).
bool adventureFromJson(const QJsonDocument &document, TAdventure &adventure, QString *error);
