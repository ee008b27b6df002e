#include "runtime/json/json_release.h"

#include "runtime/json/json.h"

namespace rt {
namespace {

// Far beyond the nesting of any record; deeper parts go to Json's destructor,
// which needs no stack.
constexpr int MAX_DEPTH = 64;

void emptyAt(Json& value, int depth) {
    if (depth >= MAX_DEPTH) return;
    if (value.is_object()) {
        auto& members = value.get_ref<Json::object_t&>();
        for (auto& member : members) {
            if (member.second.is_structured()) emptyAt(member.second, depth + 1);
        }
        members.clear();
    } else if (value.is_array()) {
        auto& elements = value.get_ref<Json::array_t&>();
        for (auto& element : elements) {
            if (element.is_structured()) emptyAt(element, depth + 1);
        }
        elements.clear();
    }
}

}  // namespace

void emptyLeavesFirst(Json& value) { emptyAt(value, 0); }

}  // namespace rt
