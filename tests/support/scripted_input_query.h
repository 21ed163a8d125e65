#pragma once

#include "document/core/document_dialogs.h"

#include <optional>
#include <vector>

// Answers the input dialog from a script and keeps what was asked.
class ScriptedInputQuery : public IOrvInputQueryBackend
{
public:
    std::optional<QString> Execute(const TOrvInputQuery& query) override
    {
        Asked.push_back(query);
        return Answer;
    }
    std::optional<QString> Answer;
    std::vector<TOrvInputQuery> Asked;
};
