// The catalogue's entries, one file per area. Inside texts/ only: the rest
// of the program reads texts through texts.h.
#pragma once

#include <span>

#include "texts/text_id.h"
#include "texts/translate_noop.h"

namespace kicktab {

// One id and its Japanese source text (UTF-8), as lupdate extracts it.
struct CatalogueEntry {
    TextId Id;
    const char* Source;
};

std::span<const CatalogueEntry> StatusTexts();
std::span<const CatalogueEntry> ViewTexts();
std::span<const CatalogueEntry> MainWindowTexts();
std::span<const CatalogueEntry> PredictionWindowTexts();
std::span<const CatalogueEntry> ToolTexts();

}  // namespace kicktab
