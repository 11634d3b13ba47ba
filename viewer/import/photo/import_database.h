// Opening the work database for one photo import, with the warnings the user sees when that
// cannot be done.
#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/database.h"

namespace rv::import {

inline constexpr std::string_view kDataFileMissingMessage = "データファイルが見つかりません。";
inline constexpr std::string_view kDatabaseNotOpenedMessage =
    "データベースが開けません。読み込みを中止します。";

// Opens path exclusively for the import and makes sure it holds the tables the reader
// writes. A missing file, or one that cannot be opened or lacks a table, is reported through
// the import warnings (the latter under title) and gives false.
bool OpenImportDatabase(sql::Database& database, std::string_view path, std::string_view title,
                        std::initializer_list<std::string_view> tables);

}  // namespace rv::import
