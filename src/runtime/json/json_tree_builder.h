#pragma once

#include "runtime/json/json.h"

#include <cstddef>
#include <string>
#include <vector>

namespace rt {

// Builds a JSON value from the parser's events (Json::sax_parse). An array
// or object is made once, when it ends, at the size it turned out to have,
// so that no container grows while it fills. (Texts and member names are
// copied, not moved, out of the parser, whose buffer then keeps its room.)
// A member named twice keeps the first one's place
// and takes the last value, as with Json::parse. The parse stops (sax_parse
// gives false) at the first array or object that nests deeper than
// `maxDepth`; any other fault throws the parser's exception.
class JsonTreeBuilder {
public:
    explicit JsonTreeBuilder(std::size_t maxDepth) : _maxDepth(maxDepth) {}

    bool tooDeep() const { return _tooDeep; }
    // The value of a parse that succeeded.
    Json take();

    // The parser's events.
    bool null();
    bool boolean(bool value);
    bool number_integer(Json::number_integer_t value);
    bool number_unsigned(Json::number_unsigned_t value);
    bool number_float(Json::number_float_t value, const std::string& text);
    bool string(std::string& value);
    bool binary(Json::binary_t& value);
    bool start_object(std::size_t size);
    bool key(std::string& name);
    bool end_object();
    bool start_array(std::size_t size);
    bool end_array();

    template <class Exception>
    [[noreturn]] bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Exception& error) {
        throw error;
    }

private:
    // An array or object whose end has not come yet: its values so far are
    // the end of _values from `firstValue` on, an object's member names the
    // end of _names from `firstName` on.
    struct Open {
        std::size_t firstValue;
        std::size_t firstName;
    };

    bool add(Json value);
    bool enter();
    Open leave();

    std::size_t _maxDepth;
    bool _tooDeep = false;
    std::vector<Json> _values;
    std::vector<std::string> _names;
    std::vector<Open> _open;
};

}  // namespace rt
