#pragma once
// What the form description reader does beside yaml-cpp: what it does not report, decode or
// say in words a user understands.

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/mark.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace decor::platform {

// A quoted scalar that runs to the end of the text: yaml-cpp takes it as ended there.
bool QuoteUnterminated(const std::string& Text, std::size_t Start);

// A tag as it is written: "!!int" for the core schema's.
std::string WrittenTag(const std::string& Tag);

// The tag "!!str" as yaml-cpp reports it.
inline constexpr std::string_view YamlStringTag = "tag:yaml.org,2002:str";

// S with each byte that is not UTF-8 taken as the Latin-1 character it is, in UTF-8.
std::string Latin1BytesAsUtf8(std::string_view S);

// yaml-cpp takes at most this many bytes before ':' as a key, and calls a longer key's ':' an
// illegal map value.
inline constexpr std::size_t MaxYamlKeyLength = 1024;

// Notes where the first node of each document begins, and nothing else.
class TDocumentMarks : public YAML::EventHandler {
 public:
  std::vector<YAML::Mark> FirstNodes;

  void OnDocumentStart(const YAML::Mark&) override { FInDocument = false; }
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& M, YAML::anchor_t) override { Node(M); }
  void OnAlias(const YAML::Mark& M, YAML::anchor_t) override { Node(M); }
  void OnScalar(const YAML::Mark& M, const std::string&, YAML::anchor_t,
                const std::string&) override {
    Node(M);
  }
  void OnSequenceStart(const YAML::Mark& M, const std::string&, YAML::anchor_t,
                       YAML::EmitterStyle::value) override {
    Node(M);
  }
  void OnSequenceEnd() override {}
  void OnMapStart(const YAML::Mark& M, const std::string&, YAML::anchor_t,
                  YAML::EmitterStyle::value) override {
    Node(M);
  }
  void OnMapEnd() override {}

 private:
  void Node(const YAML::Mark& M) {
    if (!FInDocument) FirstNodes.push_back(M);
    FInDocument = true;
  }
  bool FInDocument = false;
};

}  // namespace decor::platform
