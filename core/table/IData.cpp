#include "IData.h"

#include <utility>
#include <vector>

namespace {

const std::vector<std::pair<std::string, std::string>>& TagTable()
{
    static const std::vector<std::pair<std::string, std::string>> tags = {
        {"<br>", "\r"},
    };
    return tags;
}

} // namespace

std::string IData::ReplaceTags(const std::string& text)
{
    std::string result = text;
    for (const auto& tag : TagTable()) {
        // A value never contains the start of a tag, so one pass from left to
        // right leaves no tag behind.
        std::string out;
        out.reserve(result.size());
        size_t from = 0;
        for (;;) {
            size_t at = result.find(tag.first, from);
            if (at == std::string::npos) {
                out.append(result, from, std::string::npos);
                break;
            }
            out.append(result, from, at - from);
            out.append(tag.second);
            from = at + tag.first.size();
        }
        result.swap(out);
    }
    return result;
}
