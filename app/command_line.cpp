#include "app/command_line.h"

#include <cctype>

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
  return option == "/" + name || option == "-" + name;
}

LaunchRequest Bad(std::string problem) {
  LaunchRequest request;
  request.mode = LaunchMode::BadArguments;
  request.problem = std::move(problem);
  return request;
}

LaunchRequest ParseReport(const std::vector<std::string>& arguments) {
  if (arguments.size() < 2 || arguments[1].empty()) {
    return Bad("no file given after " + arguments[0]);
  }
  if (arguments.size() > 2) return Bad("unexpected argument " + arguments[2]);
  LaunchRequest request;
  request.mode = LaunchMode::Report;
  request.reportPath = arguments[1];
  return request;
}

LaunchRequest ParseMerge(const std::vector<std::string>& arguments) {
  if (arguments.size() < 2 || arguments[1].empty()) {
    return Bad("no folder given after " + arguments[0]);
  }
  if (arguments.size() < 3 || arguments[2].empty()) {
    return Bad("no table file given after " + arguments[1]);
  }
  if (arguments.size() > 3) return Bad("unexpected argument " + arguments[3]);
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
  if (inArgument) arguments.push_back(current);
  return arguments;
}

LaunchRequest ParseLaunchArguments(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return LaunchRequest{};
  if (IsOption(arguments[0], "report")) return ParseReport(arguments);
  if (IsOption(arguments[0], "merge")) return ParseMerge(arguments);
  return Bad("unknown option " + arguments[0]);
}

}  // namespace corvane
