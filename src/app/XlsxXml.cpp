// The workbook parts' XML on expat: its events passed on to a reader, its errors in the import's words.
#include "app/XlsxXml.h"

#include <expat.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

#include "app/XlsxWorkbook.h"
#include "dataset/MessageText.h"

namespace zv {

namespace {

std::string_view LocalOf(std::string_view name) {
  const std::size_t colon = name.rfind(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

}  // namespace

std::optional<std::string_view> XmlAttributes::Find(std::string_view local, bool prefixed) const {
  for (const char** pair = pairs_; *pair != nullptr; pair += 2) {
    const std::string_view name(pair[0]);
    const std::string_view nameLocal = LocalOf(name);
    if (nameLocal == local && !(prefixed && nameLocal.size() == name.size()))
      return std::string_view(pair[1]);
  }
  return std::nullopt;
}

struct XmlPartParser::State {
  XML_Parser Parser = nullptr;
  XmlEvents& Events;
  std::size_t Depth = 0;
  bool Stopped = false;
  // Why the parsing stopped: an error a reader raised, or a part the parser refuses though expat reads it
  // (with where it stood), or an encoding expat does not know.
  std::exception_ptr Raised;
  std::string Refusal;
  XML_Size Line = 0;
  XML_Size Column = 0;
  std::string RefusedWhere;
  std::string UnknownEncoding;

  explicit State(XmlEvents& events) : Events(events) {}

  void Stop() {
    Stopped = true;
    XML_StopParser(Parser, XML_FALSE);
  }

  // Called in a step (Guarded).
  void Refuse(std::string what) {
    Line = XML_GetCurrentLineNumber(Parser);
    Column = XML_GetCurrentColumnNumber(Parser);
    RefusedWhere = Events.Where();
    Refusal = std::move(what);
    Stop();
  }

  // Runs a step of the parsing (no error may pass through expat's C code): an error it raises stops the
  // parsing and is raised again after it.
  template <typename Step>
  void Guarded(Step&& step) {
    try {
      step();
    } catch (...) {
      Raised = std::current_exception();
      Stop();
    }
  }

  static void XMLCALL OnStart(void* data, const XML_Char* name, const XML_Char** attributes) {
    State& s = *static_cast<State*>(data);
    if (s.Stopped) return;
    s.Guarded([&] {
      if (s.Depth == kMaxXmlDepth)
        return s.Refuse("elements nested deeper than " + std::to_string(kMaxXmlDepth) + " levels");
      ++s.Depth;
      s.Events.Start(LocalOf(name), XmlAttributes(attributes));
      if (s.Events.HasEnough()) s.Stop();
    });
  }

  static void XMLCALL OnEnd(void* data, const XML_Char*) {
    State& s = *static_cast<State*>(data);
    if (s.Stopped) return;  // the end of an empty element whose start stopped the parsing
    --s.Depth;
    s.Guarded([&] { s.Events.End(); });
  }

  static void XMLCALL OnText(void* data, const XML_Char* text, int length) {
    State& s = *static_cast<State*>(data);
    if (s.Stopped) return;
    s.Guarded([&] { s.Events.Text(std::string_view(text, static_cast<std::size_t>(length))); });
  }

  // No workbook part has a document type: it is refused where it starts, before any declaration in it
  // is read, so no entity a file declares is ever expanded.
  static void XMLCALL OnDocumentType(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    State& s = *static_cast<State*>(data);
    if (!s.Stopped) s.Guarded([&] { s.Refuse("a document type"); });
  }

  static void XMLCALL OnEntityDeclaration(void* data, const XML_Char*, int, const XML_Char*, int,
                                          const XML_Char*, const XML_Char*, const XML_Char*,
                                          const XML_Char*) {
    State& s = *static_cast<State*>(data);
    if (!s.Stopped) s.Guarded([&] { s.Refuse("a document type"); });
  }

  // Expat reads UTF-8, UTF-16, ISO-8859-1 and US-ASCII itself; any other encoding is refused by its name.
  static int XMLCALL OnUnknownEncoding(void* data, const XML_Char* name, XML_Encoding*) {
    State& s = *static_cast<State*>(data);
    s.Guarded([&] { s.UnknownEncoding = name; });
    return XML_STATUS_ERROR;
  }
};

XmlPartParser::XmlPartParser(std::string part, XmlEvents& events)
    : part_(std::move(part)), state_(new State(events)) {
  state_->Parser = XML_ParserCreate(nullptr);
  if (state_->Parser == nullptr) {
    delete state_;
    throw std::bad_alloc();
  }
  const XML_Parser p = state_->Parser;
  XML_SetUserData(p, state_);
  XML_SetElementHandler(p, &State::OnStart, &State::OnEnd);
  XML_SetCharacterDataHandler(p, &State::OnText);
  XML_SetStartDoctypeDeclHandler(p, &State::OnDocumentType);
  XML_SetEntityDeclHandler(p, &State::OnEntityDeclaration);
  XML_SetUnknownEncodingHandler(p, &State::OnUnknownEncoding, state_);
  XML_SetParamEntityParsing(p, XML_PARAM_ENTITY_PARSING_NEVER);  // external entities are never read
}

XmlPartParser::~XmlPartParser() {
  XML_ParserFree(state_->Parser);
  delete state_;
}

std::size_t XmlPartParser::NextPieceSize(std::size_t piece) const {
  const XML_Index parsed = XML_GetCurrentByteIndex(state_->Parser);
  const std::size_t waiting = parsed < 0 ? 0 : fed_ - static_cast<std::size_t>(parsed);
  return std::min<std::size_t>(std::max(piece, waiting), INT_MAX / 2);
}

char* XmlPartParser::Buffer(std::size_t size) {
  void* buffer = size <= INT_MAX / 2 ? XML_GetBuffer(state_->Parser, static_cast<int>(size)) : nullptr;
  if (buffer == nullptr) throw std::bad_alloc();
  return static_cast<char*>(buffer);
}

void XmlPartParser::Parse(std::size_t filled, bool last) {
  fed_ += filled;
  const XML_Bool isFinal = last ? XML_TRUE : XML_FALSE;
  // Nothing to parse needs no buffer (an empty part has asked for none).
  const XML_Status status = filled == 0 ? XML_Parse(state_->Parser, "", 0, isFinal)
                                        : XML_ParseBuffer(state_->Parser, static_cast<int>(filled), isFinal);
  if (status == XML_STATUS_ERROR && !Done()) Fail();
}

bool XmlPartParser::Done() const {
  return state_->Events.HasEnough() && !state_->Raised && state_->Refusal.empty();
}

void XmlPartParser::Fail() {
  const State& s = *state_;
  if (s.Raised) std::rethrow_exception(s.Raised);
  const auto at = [](XML_Size line, XML_Size column) {
    return " at line " + std::to_string(line) + ", column " + std::to_string(column + 1);
  };
  if (!s.Refusal.empty())
    throw XlsxError("part " + QuotedName(part_) + " is no well-formed XML (" + s.Refusal +
                    at(s.Line, s.Column) + ")" + s.RefusedWhere);
  const XML_Error code = XML_GetErrorCode(s.Parser);
  if (code == XML_ERROR_UNKNOWN_ENCODING && !s.UnknownEncoding.empty())
    throw XlsxError("part " + QuotedName(part_) + " is in the encoding " + QuotedText(s.UnknownEncoding) +
                    ", which cannot be read (UTF-8, UTF-16, ISO-8859-1 and US-ASCII can)");
  std::string where;
  try {
    where = s.Events.Where();
  } catch (...) {  // only a message's detail
  }
  const char* words = XML_ErrorString(code);
  throw XlsxError("part " + QuotedName(part_) + " is no well-formed XML (" +
                  std::string(words != nullptr ? words : "error") +
                  at(XML_GetCurrentLineNumber(s.Parser), XML_GetCurrentColumnNumber(s.Parser)) + ")" + where);
}

void ParseXmlText(std::string_view xml, const std::string& part, XmlEvents& events, std::size_t piece) {
  XmlPartParser parser(part, events);
  std::size_t at = 0;
  do {
    const std::size_t size = std::min(parser.NextPieceSize(piece), xml.size() - at);
    if (size > 0) std::memcpy(parser.Buffer(size), xml.data() + at, size);
    at += size;
    parser.Parse(size, at == xml.size());
  } while (at < xml.size() && !parser.Done());
}

}  // namespace zv
