/*
 * Computes the value of a written formula in one pass from left to right, without building a tree.
 * Each level of precedence has its own method: sums call products, products call signed values,
 * and these reach a number, a reference or a bracketed sum that starts again at the top. All of
 * them move one shared position forward and never step back, so each method continues where the
 * last one stopped. Faults leave as exceptions from whichever level meets them.
 */
#include "runtime/assets/asset_expression.h"

#include <cctype>
#include <charconv>
#include <stdexcept>

namespace rt {
namespace {

class Parser {
public:
    Parser(std::string_view text, const std::function<double(const std::string&)>& resolve) : _text(text), _resolve(resolve) {}

    double parse() {
        const double value = sum();
        skipBlanks();
        // Sums stop quietly at a character they cannot use, so leftovers must be caught here: "2
        // 3" yields 2, then fails on '3'.
        if (_pos != _text.size()) throw std::invalid_argument("unexpected '" + std::string(1, _text[_pos]) + "'");
        return value;
    }

private:
    void skipBlanks() {
        while (_pos < _text.size() && std::isspace(static_cast<unsigned char>(_text[_pos]))) ++_pos;
    }

    bool take(char c) {
        skipBlanks();
        // A failed match consumes only blanks, so the caller can try another operator at the same
        // place.
        if (_pos < _text.size() && _text[_pos] == c) {
            ++_pos;
            return true;
        }
        return false;
    }

    double sum() {
        double value = product();
        while (true) {
            if (take('+')) {
                // Adding each product at once groups from the left: "8 - 3 - 2" goes 8, 5, 3. In
                // "2 + 3 * 4" the call returns 12, giving 14.
                value += product();
            } else if (take('-')) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        double value = unary();
        while (true) {
            if (take('*')) {
                value *= unary();
            } else if (take('/')) {
                const double divisor = unary();
                if (divisor == 0) throw std::invalid_argument("division by zero");
                value /= divisor;
            } else {
                return value;
            }
        }
    }

    double unary() {
        // The sign binds tighter than * and /, and recursion lets signs repeat: "--3" is 3.
        if (take('-')) return -unary();
        if (take('(')) {
            const double value = sum();
            if (!take(')')) throw std::invalid_argument("missing ')'");
            return value;
        }
        skipBlanks();
        if (_pos >= _text.size()) throw std::invalid_argument("missing a value");
        const char c = _text[_pos];
        if (c == '$' || c == '@') return reference();
        return number();
    }

    double reference() {
        const std::size_t start = _pos++;
        // Dots belong to the name but '-' does not, so "$w-2" subtracts 2 from "$w". The leading
        // '$' or '@' is passed on to the resolver.
        while (_pos < _text.size() && (std::isalnum(static_cast<unsigned char>(_text[_pos])) || _text[_pos] == '_' || _text[_pos] == '.')) {
            ++_pos;
        }
        if (_pos == start + 1) throw std::invalid_argument("a reference without a name");
        return _resolve(std::string(_text.substr(start, _pos - start)));
    }

    double number() {
        double value = 0;
        const char* begin = _text.data() + _pos;
        // from_chars skips no blanks, so unary() must have done that before; it also ignores the
        // locale, so the decimal separator stays a dot.
        const auto [end, error] = std::from_chars(begin, _text.data() + _text.size(), value);
        if (error != std::errc() || end == begin) throw std::invalid_argument("expected a number at '" + std::string(_text.substr(_pos)) + "'");
        _pos += static_cast<std::size_t>(end - begin);
        return value;
    }

    std::string_view _text;
    const std::function<double(const std::string&)>& _resolve;
    std::size_t _pos = 0;
};

}  // namespace

double evaluateAssetExpression(std::string_view expression, const std::function<double(const std::string&)>& resolve) {
    return Parser(expression, resolve).parse();
}

}  // namespace rt
