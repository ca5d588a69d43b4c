// Every message the program can show its user stands in the manual "Error Messages"
// (docs/error-messages.md, shipped as Errorcodes.pdf).
//
// The messages are collected from the sources under src/, so a message added anywhere is checked without
// a list to keep up. A message reaches the user in one of two ways, and both are read:
// - an error of the system's own kinds: ZorvaError and every class derived from it, found by their
//   declarations ("class X : public ZorvaError"), so a new kind of error is read too; the window shows
//   its text, a batch prints it;
// - a call that shows or prints a text: ShowMessage (the window's message box), PrintError and NoWindow
//   (the command line's error output).
// At each such call the text is its first argument. Its string literals and the constants "kName" they
// name (constexpr texts defined anywhere under src/) are the message's fixed parts; anything else
// (a path, a number, a reason passed on) stands between them. The manual holds a message when one of its
// lines holds the fixed parts in their order, whatever stands between them: "File not found: PATH"
// holds "File not found: " + path. Parts without a letter (": ", "'") are not looked for. A call whose
// text has no fixed part passes on a message made elsewhere, and that message is read where it is made.
// Texts that the code keeps in tables (the manuals' messages) and makes in functions (the overwrite
// question) are asked of the code itself.
// An error raised again with its place added (RethrowWithPlace, RethrowAtPlace, a ConversionError made of
// another and a place) has a form of its own ("'TEXT' is not a valid floating point value: KEY= in
// PATH"): the place's fixed parts are looked for like a message's, and each form that a file or a step
// gives is made by the code itself and must match one form of the manual whole, a name in capitals (TEXT,
// KEY, PATH, N, PART) standing for any text.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/BatchModes.h"
#include "app/Commands.h"
#include "app/Help.h"
#include "dataset/DataSetFileFormat.h"
#include "dataset/DataSetStorage.h"
#include "dataset/DistributionFiles.h"
#include "dataset/Errors.h"
#include "dataset/FloatingPoint.h"
#include "dataset/OlderFormat.h"
#include "dataset/TextFile.h"
#include "engine/core/StepWords.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

// Where a message is shown or raised: the calls whose first argument is a message to the user.
const std::set<std::string> kMessageCalls = {"ShowMessage", "PrintError", "NoWindow"};
// The calls whose first argument is the place added to an error's message.
const std::set<std::string> kPlaceCalls = {"RethrowWithPlace", "RethrowAtPlace"};

struct Token {
  enum Kind { Literal, Name, Punctuation } Kind;
  std::string Text;  // a literal's value, a name with its "::" parts, or one punctuation character
};

// The escapes of a C++ string literal.
std::string Unescape(std::string_view body) {
  std::string out;
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (body[i] != '\\' || i + 1 == body.size()) {
      out += body[i];
      continue;
    }
    const char c = body[++i];
    switch (c) {
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case 'r':
        out += '\r';
        break;
      case '0':
        out += '\0';
        break;
      case 'x': {
        std::size_t end = i + 1;
        while (end < body.size() && std::isxdigit(static_cast<unsigned char>(body[end]))) ++end;
        out += static_cast<char>(std::stoi(std::string(body.substr(i + 1, end - i - 1)), nullptr, 16));
        i = end - 1;
        break;
      }
      default:
        out += c;
    }
  }
  return out;
}

// The tokens of a C++ source: comments and preprocessor lines left out, adjacent string literals joined.
std::vector<Token> Tokenize(std::string_view text) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  bool lineStart = true;
  const auto isName = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  const auto addLiteral = [&tokens](std::string value) {
    if (!tokens.empty() && tokens.back().Kind == Token::Literal)
      tokens.back().Text += value;
    else
      tokens.push_back({Token::Literal, std::move(value)});
  };
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\n') {
      lineStart = true;
      ++i;
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    if (lineStart && c == '#') {  // a preprocessor line, with its continuations
      while (i < text.size() && !(text[i] == '\n' && text[i - 1] != '\\')) ++i;
      continue;
    }
    lineStart = false;
    if (text.substr(i, 2) == "//") {
      i = text.find('\n', i);
      if (i == std::string_view::npos) break;
      continue;
    }
    if (text.substr(i, 2) == "/*") {
      i = text.find("*/", i + 2);
      if (i == std::string_view::npos) break;
      i += 2;
      continue;
    }
    if (text.substr(i, 2) == "R\"") {  // R"delimiter( ... )delimiter"
      const std::size_t open = text.find('(', i);
      const std::string close = ")" + std::string(text.substr(i + 2, open - i - 2)) + "\"";
      const std::size_t end = text.find(close, open);
      addLiteral(std::string(text.substr(open + 1, end - open - 1)));
      i = end + close.size();
      continue;
    }
    if (c == '"' || c == '\'') {
      std::size_t end = i + 1;
      while (end < text.size() && text[end] != c) end += text[end] == '\\' ? 2 : 1;
      if (c == '"')
        addLiteral(Unescape(text.substr(i + 1, end - i - 1)));
      else
        tokens.push_back({Token::Punctuation, "'"});  // a character: no message
      i = end + 1;
      continue;
    }
    if (isName(c)) {
      std::size_t end = i;
      while (end < text.size() && (isName(text[end]) || text.substr(end, 2) == "::"))
        end += text.substr(end, 2) == "::" ? 2 : 1;
      tokens.push_back({Token::Name, std::string(text.substr(i, end - i))});
      i = end;
      continue;
    }
    tokens.push_back({Token::Punctuation, std::string(1, c)});
    ++i;
  }
  return tokens;
}

std::string LastPart(const std::string& name) {
  const std::size_t colons = name.rfind("::");
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

bool IsConstantName(const std::string& name) {
  return name.size() > 1 && name[0] == 'k' && std::isupper(static_cast<unsigned char>(name[1]));
}

struct Source {
  std::string File;  // relative to src/
  std::vector<Token> Tokens;
};

std::vector<Source> ReadSources() {
  std::vector<Source> sources;
  const fs::path root = fs::path(ZV_SOURCE_DIR) / "src";
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    sources.push_back({fs::relative(entry.path(), root).string(), Tokenize(text.str())});
  }
  std::sort(sources.begin(), sources.end(), [](const Source& a, const Source& b) { return a.File < b.File; });
  return sources;
}

// The texts of the constants "kName = "..." ;" (also "kName[] = ...").
std::map<std::string, std::string> ConstantTexts(const std::vector<Source>& sources) {
  std::map<std::string, std::string> constants;
  for (const Source& source : sources) {
    const std::vector<Token>& t = source.Tokens;
    for (std::size_t i = 0; i + 3 < t.size(); ++i) {
      if (t[i].Kind != Token::Name || !IsConstantName(t[i].Text)) continue;
      std::size_t at = i + 1;
      if (t[at].Text == "[" && t[at + 1].Text == "]") at += 2;
      if (at + 2 < t.size() && t[at].Text == "=" && t[at + 1].Kind == Token::Literal && t[at + 2].Text == ";")
        constants.emplace(t[i].Text, t[at + 1].Text);
    }
  }
  return constants;
}

// ZorvaError and the classes derived from it, however many steps away.
std::set<std::string> ErrorKinds(const std::vector<Source>& sources) {
  std::set<std::string> kinds = {"ZorvaError"};
  for (bool grew = true; grew;) {
    grew = false;
    for (const Source& source : sources) {
      const std::vector<Token>& t = source.Tokens;
      for (std::size_t i = 0; i + 4 < t.size(); ++i)
        if (t[i].Text == "class" && t[i + 2].Text == ":" && t[i + 3].Text == "public" &&
            kinds.contains(LastPart(t[i + 4].Text)) && kinds.insert(t[i + 1].Text).second)
          grew = true;
    }
  }
  return kinds;
}

// A message as the code makes it: its fixed parts in order, with what the code puts between them.
struct Message {
  std::string Where;
  std::vector<std::string> Parts;

  std::string Shown() const {
    std::string text;
    for (const std::string& part : Parts) text += (text.empty() ? "" : " ... ") + part;
    return text;
  }
};

bool HasLetter(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

// The parts of a message the manual is searched for: a line break stands between two parts (the manual
// writes the message on one line), and parts without a letter are not looked for.
Message Looked(Message message) {
  std::vector<std::string> parts;
  for (const std::string& part : message.Parts) {
    std::istringstream lines(part);
    for (std::string line; std::getline(lines, line);)
      if (HasLetter(line)) parts.push_back(line);
  }
  message.Parts = std::move(parts);
  return message;
}

// The token after the top-level "," that ends the argument starting at `from`, or t.size() when the
// argument is the call's last.
std::size_t NextArgument(const std::vector<Token>& t, std::size_t from) {
  int depth = 0;
  for (std::size_t i = from; i < t.size(); ++i) {
    if (t[i].Kind != Token::Punctuation) continue;
    const std::string& text = t[i].Text;
    if (text == "(" || text == "[" || text == "{") ++depth;
    if (text == ")" || text == "]" || text == "}") {
      if (depth == 0) return t.size();
      --depth;
    }
    if (depth == 0 && text == ",") return i + 1;
  }
  return t.size();
}

// The message of a call's first argument, from the tokens after its "(".
Message MessageOf(const std::vector<Token>& t, std::size_t from,
                  const std::map<std::string, std::string>& constants, std::string where) {
  // The operands of the top-level "+" in the first argument.
  std::vector<std::vector<const Token*>> operands(1);
  int depth = 0;
  for (std::size_t i = from; i < t.size(); ++i) {
    const std::string& text = t[i].Text;
    if (t[i].Kind == Token::Punctuation) {
      if (text == "(" || text == "[" || text == "{") ++depth;
      if (text == ")" || text == "]" || text == "}") {
        if (depth == 0) break;
        --depth;
      }
      if (depth == 0 && text == ",") break;
      if (depth == 0 && text == "+") {
        operands.emplace_back();
        continue;
      }
    }
    operands.back().push_back(&t[i]);
  }
  Message message{std::move(where), {}};
  bool joined = false;  // the last part may take the next fixed text
  for (const auto& operand : operands) {
    // A literal or a constant, perhaps wrapped as std::string(...), is fixed text; anything else is not.
    std::vector<const Token*> core;
    for (const Token* token : operand)
      if (!(token->Kind == Token::Punctuation && (token->Text == "(" || token->Text == ")")) &&
          token->Text != "std::string" && token->Text != "std::string_view")
        core.push_back(token);
    std::optional<std::string> fixed;
    if (core.size() == 1 && core[0]->Kind == Token::Literal) fixed = core[0]->Text;
    if (core.size() == 1 && core[0]->Kind == Token::Name && constants.contains(core[0]->Text))
      fixed = constants.at(core[0]->Text);
    if (!fixed) {
      joined = false;
      continue;
    }
    if (joined)
      message.Parts.back() += *fixed;
    else
      message.Parts.push_back(*fixed);
    joined = true;
  }
  return Looked(std::move(message));
}

std::vector<Message> CollectMessages() {
  const std::vector<Source> sources = ReadSources();
  const std::map<std::string, std::string> constants = ConstantTexts(sources);
  const std::set<std::string> kinds = ErrorKinds(sources);
  std::set<std::string> calls = kinds;
  calls.insert(kMessageCalls.begin(), kMessageCalls.end());
  calls.insert(kPlaceCalls.begin(), kPlaceCalls.end());
  std::vector<Message> messages;
  for (const Source& source : sources) {
    const std::vector<Token>& t = source.Tokens;
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
      if (t[i].Kind != Token::Name || t[i + 1].Text != "(" || !calls.contains(LastPart(t[i].Text))) continue;
      Message message = MessageOf(t, i + 2, constants, source.File);
      // An error made of another error and a place: the place is its second argument.
      if (message.Parts.empty() && kinds.contains(LastPart(t[i].Text))) {
        const std::size_t second = NextArgument(t, i + 2);
        if (second < t.size()) message = MessageOf(t, second, constants, source.File);
      }
      if (!message.Parts.empty()) messages.push_back(std::move(message));
    }
  }
  for (const HelpDocument& document : HelpDocuments())
    messages.push_back(Looked({"app/Help.cpp", {std::string(document.MissingMessage)}}));
  messages.push_back(Looked({"app/Commands.cpp", {OverwriteQuestion("PATH")}}));
  return messages;
}

// The manual's lines, Markdown's escapes ("\|") read as the characters they stand for.
std::vector<std::string> ManualLines() {
  std::ifstream in(fs::path(ZV_SOURCE_DIR) / "docs" / "error-messages.md");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    std::string plain;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '\\' && i + 1 < line.size() && std::ispunct(static_cast<unsigned char>(line[i + 1])))
        ++i;
      plain += line[i];
    }
    lines.push_back(std::move(plain));
  }
  return lines;
}

bool ManualHolds(const std::vector<std::string>& manual, const Message& message) {
  return std::any_of(manual.begin(), manual.end(), [&message](const std::string& line) {
    std::size_t at = 0;
    for (const std::string& part : message.Parts) {
      at = line.find(part, at);
      if (at == std::string::npos) return false;
      at += part.size();
    }
    return true;
  });
}

TEST(ErrorMessagesManual, HoldsEveryMessageTheProgramCanShow) {
  const std::vector<Message> messages = CollectMessages();
  // The collection itself reads each way a message is made: a constant shown, literals raised with a
  // path between them, an error kind of its own, a table of the code.
  for (const char* known :
       {"Output directory doses not exist", "Cannot write file (its margins do not fit on the paper): ",
        "the archive holds no workbook part", "File errorcodes.pdf not found",
        "Conversion aborted, please check consistency of dataset in excel-sheet"})
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(),
                            [known](const Message& m) { return m.Parts.front() == known; }))
        << "the collection misses " << known;

  const std::vector<std::string> manual = ManualLines();
  std::set<std::string> missing;
  for (const Message& message : messages)
    if (!ManualHolds(manual, message)) missing.insert(message.Where + ": " + message.Shown());
  std::string list;
  for (const std::string& line : missing) list += "\n  " + line;
  EXPECT_TRUE(missing.empty())
      << "docs/error-messages.md lacks " << missing.size()
      << " message(s) (fixed parts shown, \"...\" where the program puts a name, path "
         "or number):"
      << list;
}

// A form of the manual: its text, cut into fixed texts and names in capitals (TEXT, KEY, PATH, N), each
// of which stands for any text of at least one character.
struct Form {
  std::string Text;
  std::vector<std::pair<bool, std::string>> Pieces;  // (a name, the text)

  explicit Form(std::string text) : Text(std::move(text)) {
    const auto isUpper = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
    const auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::size_t i = 0;
    while (i < Text.size()) {
      std::size_t end = i;
      if ((i == 0 || !isWord(Text[i - 1])) && Text[i] >= 'A' && Text[i] <= 'Z') {
        while (end < Text.size() && (isUpper(Text[end]) || (Text[end] == '-' && end + 1 < Text.size() &&
                                                            Text[end + 1] >= 'A' && Text[end + 1] <= 'Z')))
          ++end;
        if (end < Text.size() && isWord(Text[end])) end = i;  // "Range": a word, not a name
      }
      if (end > i) {
        Pieces.emplace_back(true, Text.substr(i, end - i));
        i = end;
        continue;
      }
      if (Pieces.empty() || Pieces.back().first) Pieces.emplace_back(false, "");
      Pieces.back().second += Text[i++];
    }
  }

  bool Matches(std::string_view message, std::size_t piece = 0) const {
    if (piece == Pieces.size()) return message.empty();
    const auto& [name, text] = Pieces[piece];
    if (!name) return message.starts_with(text) && Matches(message.substr(text.size()), piece + 1);
    for (std::size_t length = 1; length <= message.size(); ++length)
      if (Matches(message.substr(length), piece + 1)) return true;
    return false;
  }
};

// The forms of the manual's tables: the first cell of each row, each of the forms it lists (separated by
// "; ").
std::vector<Form> ManualForms() {
  std::vector<Form> forms;
  for (const std::string& line : ManualLines()) {
    if (line.size() < 2 || line.front() != '|' || line.starts_with("|---") || line.starts_with("| Message"))
      continue;
    const std::string cell = line.substr(2, line.find(" |", 1) - 2);
    for (std::size_t from = 0; from < cell.size();) {
      std::size_t end = cell.find("; ", from);
      if (end == std::string::npos) end = cell.size();
      forms.emplace_back(cell.substr(from, end - from));
      from = end + 2;
    }
  }
  return forms;
}

bool ManualListsFormOf(const std::vector<Form>& forms, const std::string& message) {
  return std::any_of(forms.begin(), forms.end(), [&](const Form& form) { return form.Matches(message); });
}

// The message of what `fn` raises.
template <class Fn>
std::string MessageRaisedBy(Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "(nothing raised)";
}

TEST(ErrorMessagesManual, ListsEveryFormThatAFileOrAStepGivesAMessage) {
  const fs::path folder = fs::temp_directory_path() / ("zv-manual-forms-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const NumberFormat fmt;
  // The shipped start data set with one value line replaced.
  const auto dataSetWith = [&](std::size_t line, const std::string& value) {
    std::vector<std::string> lines =
        ReadTextLines(fs::path(ZV_PROGRAM_DIR) / "Zorvanelle Data" / "Data" / "Startdata.txt");
    lines.at(line) = value;
    const fs::path file = folder / ("plan" + std::to_string(line) + ".txt");
    WriteTextLines(file, lines);
    return file;
  };
  const auto lineBelow = [](const std::string& key) {
    const std::vector<std::string> lines =
        ReadTextLines(fs::path(ZV_PROGRAM_DIR) / "Zorvanelle Data" / "Data" / "Startdata.txt");
    return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), key) - lines.begin()) + 1;
  };
  const auto read = [&](const fs::path& file) {
    return MessageRaisedBy([&] { ReadDataSetFileOver(InputDataSet{}, 0, file, fmt); });
  };
  // A data set of the older format: its value lines follow labels.
  const fs::path older = folder / "older.txt";
  const auto number =
      std::find_if(OlderFormatLabels().begin(), OlderFormatLabels().end(),
                   [](const OlderFormatLabel& row) { return row.Member.Kind == ValueKind::Double; });
  WriteTextLines(older, {"an older data set", std::string(number->Label) + "=", "abc"});
  // UTF-16 texts with half of a character: a surrogate alone, a last byte alone.
  const fs::path half = folder / "half.txt";
  WriteFileBytes(half, std::string("\xFF\xFEZ\0\r\0\n\0\x3D\xD8", 10));
  const fs::path odd = folder / "odd.txt";
  WriteFileBytes(odd, std::string("\xFF\xFEZ\0\r", 5));
  // A list's count against one name given.
  const auto commandLine = [](std::vector<std::string> words) {
    words.insert(words.begin(), "zorvanelle");
    return MessageRaisedBy([&] { CheckCommandLine(words); });
  };
  const fs::path distribution = folder / "short.txt";
  WriteTextLines(distribution, {"/ Unit: MW", "1", "x"});
  DistributionFiles distributions(folder);

  // The warnings of a data set's key lines that this version does not read, after its load and after
  // its save: a key misspelt, and a newer version's keys, one and two of them.
  std::vector<std::string> keysNotRead;
  const auto tellKeysNotRead = [&](const fs::path& file) {
    const KeysNotRead keys = ReadDataSetFileOver(InputDataSet{}, 0, file, fmt).Data.UnreadKeys;
    for (const std::string& text : KeysNotReadTexts(keys, file.string()))
      keysNotRead.push_back("Warning: " + text);
    keysNotRead.push_back("Warning: " + KeysNotWrittenText(keys, file.string()));
  };
  const std::size_t firstFillLine = kFirstFillLine - 1;
  tellKeysNotRead(dataSetWith(lineBelow("input_RES1_capacity=") - 1, "input_RES1_capacty="));
  tellKeysNotRead(dataSetWith(firstFillLine, "input_New="));
  {
    const fs::path one = folder / ("plan" + std::to_string(firstFillLine) + ".txt");
    std::vector<std::string> lines = ReadTextLines(one);
    lines.at(1) = "720";
    WriteTextLines(one, lines);
    tellKeysNotRead(one);
    lines.at(firstFillLine + 2) = "input_Newer=";
    WriteTextLines(one, lines);
    tellKeysNotRead(one);
  }
  // A modification file tells each line passed over, for each of the reasons.
  for (const SkippedLine::Why why : {SkippedLine::Why::NoKey, SkippedLine::Why::AfterLastLine,
                                     SkippedLine::Why::ValueAfterLastLine, SkippedLine::Why::NotRead})
    keysNotRead.push_back("Warning: " + SkippedLineText({2100, "EmissionUnit=", why}, "/data sets/mod.txt"));

  std::vector<std::string> messages = {
      read(dataSetWith(lineBelow("input_RES1_capacity="), "abc")),
      read(dataSetWith(lineBelow("input_Period_Wind="), "1e10")),
      read(dataSetWith(1, "x698")),
      read(older),
      read(half),
      read(odd),
      commandLine({"-spoolhoff", "2", "a.txt", "-ascii", "x"}),
      commandLine({"-spoolhoff", "0", "a.txt", "-ascii", "x"}),
      MessageRaisedBy([&] { distributions.Read("short.txt", fmt); }),
      // A file that cannot be read or written, with its cause.
      MessageRaisedBy([&] { ReadFileBytes(folder); }),
      MessageRaisedBy([&] { WriteFileBytes(folder / "no folder" / "results.txt", "results"); }),
      MessageRaisedBy([] { RunCheckedStep(StepWordsOf("CalcHydroPower"), [] { throw RangeCheckError(); }); }),
      MessageRaisedBy([] {
        RunCheckedStep(StepWordsOf("CalcHydroPower"), [] {
          volatile double huge = 1e308;
          huge = huge * 10;
        });
      }),
  };
  fs::remove_all(folder);
  messages.insert(messages.end(), keysNotRead.begin(), keysNotRead.end());

  const std::vector<Form> forms = ManualForms();
  for (const std::string& message : messages)
    EXPECT_TRUE(ManualListsFormOf(forms, message)) << "docs/error-messages.md lists no form of: " << message;
  // A name in capitals stands for some text, never for none, and the rest must match whole.
  EXPECT_TRUE(ManualListsFormOf(forms, "File not found: /tmp/a b.txt"));
  EXPECT_TRUE(ManualListsFormOf(forms, "Cannot write file (the disk is full): /tmp/a b.txt"));
  EXPECT_FALSE(ManualListsFormOf(forms, "Not a regular file: "));
  EXPECT_FALSE(ManualListsFormOf(forms, "(nothing raised)"));
}

}  // namespace
}  // namespace zv
