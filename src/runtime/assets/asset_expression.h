#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace rt {

// Evaluates the arithmetic of a package value: numbers, references
// ("$param", "@theme.path") resolved to numbers by `resolve`, the operators
// + - * / with the usual precedence, unary minus and parentheses. Throws
// std::invalid_argument with a short reason for a malformed expression.
double evaluateAssetExpression(std::string_view expression, const std::function<double(const std::string&)>& resolve);

}  // namespace rt
