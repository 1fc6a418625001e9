/*
 * Turns the command line into a LaunchRequest in two steps. SplitCommandLine cuts the raw text
 * into arguments, honouring quotes. ParseLaunchArguments then takes the first argument as the
 * option and checks the rest against that option's operands, in order. Every failure becomes a
 * BadArguments request that carries a short message, not an exception.
 */
#include "app/command_line.h"

#include <cctype>
#include <initializer_list>
#include <optional>

namespace corvane {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// "/name" or "-name", in any case.
bool IsOption(const std::string& argument, const std::string& name) {
  const std::string option = Lowered(argument);
  // Lowering first lets "/REPORT", "-Report" and "/report" all match.
  return option == "/" + name || option == "-" + name;
}

LaunchRequest Bad(std::string problem) {
  LaunchRequest request;
  request.mode = LaunchMode::BadArguments;
  request.problem = std::move(problem);
  return request;
}

// Nothing when the option is followed by its operands, one argument for each
// and none empty, and by nothing else; otherwise what is wrong.
std::optional<LaunchRequest> OperandProblem(const std::vector<std::string>& arguments,
                                            std::initializer_list<const char*> operands) {
  // Counting starts at 1 because arguments[0] is the option itself.
  size_t next = 1;
  for (const char* operand : operands) {
    if (next >= arguments.size() || arguments[next].empty()) {
      // The message names the argument just before the gap: {"/merge", "dir"} reaches next 2 with
      // a size of 2, and so gives "no table file given after dir".
      return Bad(std::string("no ") + operand + " given after " + arguments[next - 1]);
    }
    ++next;
  }
  // Once every operand is found, any argument left over is reported, the first of them by name.
  if (arguments.size() > next) return Bad("unexpected argument " + arguments[next]);
  return std::nullopt;
}

LaunchRequest ParseReport(const std::vector<std::string>& arguments) {
  if (std::optional<LaunchRequest> bad = OperandProblem(arguments, {"file"})) return *bad;
  LaunchRequest request;
  request.mode = LaunchMode::Report;
  // OperandProblem has already checked that arguments[1] exists and is not empty.
  request.reportPath = arguments[1];
  return request;
}

LaunchRequest ParseMerge(const std::vector<std::string>& arguments) {
  if (std::optional<LaunchRequest> bad = OperandProblem(arguments, {"folder", "table file"})) {
    return *bad;
  }
  LaunchRequest request;
  request.mode = LaunchMode::Merge;
  request.mergeFolder = arguments[1];
  request.mergeTable = arguments[2];
  return request;
}

}  // namespace

std::vector<std::string> SplitCommandLine(const std::string& commandLine) {
  std::vector<std::string> arguments;
  std::string current;
  bool inArgument = false;  // a quote starts an argument even when it stays empty
  bool quoted = false;
  for (char c : commandLine) {
    if (c == '"') {
      // A quote toggles grouping and marks an argument as started, so `a "" b` gives "a", "" and
      // "b", and `ab"c d"` gives the single argument `abc d`.
      quoted = !quoted;
      inArgument = true;
    } else if (IsBlank(c) && !quoted) {
      if (inArgument) arguments.push_back(current);
      current.clear();
      inArgument = false;
    } else {
      current += c;
      inArgument = true;
    }
  }
  // The last argument has no blank after it and is pushed here.
  if (inArgument) arguments.push_back(current);
  return arguments;
}

LaunchRequest ParseLaunchArguments(const std::vector<std::string>& arguments) {
  // No arguments gives the default request, which is the interactive window.
  if (arguments.empty()) return LaunchRequest{};
  if (IsOption(arguments[0], "report")) return ParseReport(arguments);
  if (IsOption(arguments[0], "merge")) return ParseMerge(arguments);
  return Bad("unknown option " + arguments[0]);
}

}  // namespace corvane
