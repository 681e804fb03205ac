// SPDX-License-Identifier: MIT
#pragma once
// The adventures and documents ovik-tool reads. An ordinary file is read as
// the editor reads it; a named pipe (bash's <(...), a FIFO) and "-" for
// standard input are read as their bytes come, never more than one record.
#include "adventurefile.h"

enum class StandardInput { NotAllowed, Dash };

FileResult readRecordInput(const QByteArray &nativePath, TAdventure &adventure,
                           StandardInput dash = StandardInput::NotAllowed);
