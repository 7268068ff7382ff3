#pragma once
#include <sqlite3.h>

#include <string>
#include <string_view>

namespace dh::sqlite {

// Resets a statement when the call that used it returns, however it returns.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* s) : statement(s) {}
    ~StatementUse()
    {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement;
};

inline void BindText(sqlite3_stmt* statement, int index, std::string_view text)
{
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

inline std::string ColumnText(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

// Runs a statement that answers with one text, such as a pragma; code is SQLite's answer.
inline std::string QueryText(sqlite3* db, const char* sql, int& code)
{
    sqlite3_stmt* statement = nullptr;
    std::string answer;
    code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code == SQLITE_OK) {
        code = sqlite3_step(statement);
        if (code == SQLITE_ROW) {
            answer = ColumnText(statement, 0);
            code = SQLITE_OK;
        } else if (code == SQLITE_DONE) {
            code = SQLITE_OK;
        }
    }
    sqlite3_finalize(statement);
    return answer;
}

} // namespace dh::sqlite
