// Cost of the XML layer beside TinyXML itself: a configuration document of
// about 1 MB, made in memory, is loaded (line ends normalised) and printed
// back, once through the layer and once through TinyXML directly.
//
//   build/normal/bench/xml_bench --benchmark_min_time=1

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <tinyxml.h>

#include "technic/DVXmlDocument.h"
#include "technic/DomainXmlNode.h"

namespace {

// A document shaped like the new configuration files: lists of entries with
// a dozen attributes, sub-objects and a few texts. lineEnd is "\n" or "\r\n".
std::string makeDocument(const char* lineEnd, std::size_t targetSize)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\" ?>";
    text += lineEnd;
    text += "<DeviceConfig version=\"2\">";
    text += lineEnd;
    char line[512];
    for (int entry = 0; text.size() < targetSize; ++entry) {
        std::snprintf(line, sizeof(line),
                      "\t<AlarmAction id=\"%d\" name=\"action %d\" enable=\"%s\" type=\"%d\" delay=\"%d\" "
                      "channel=\"%d\" snapshot=\"true\" record=\"false\" mail=\"admin@example.com\" "
                      "preset=\"%d\" output=\"%d\" level=\"%d\">%s",
                      entry, entry, entry % 2 ? "true" : "false", entry % 7, entry * 3 % 600, entry % 16,
                      entry % 255, entry % 4, entry % 3, lineEnd);
        text += line;
        std::snprintf(line, sizeof(line),
                      "\t\t<ScheduleTimeParam week=\"%d\" start=\"00:00:00\" end=\"23:59:59\" />%s"
                      "\t\t<OSDInfo x=\"%d\" y=\"%d\" color=\"#FFFFFF\" text=\"Camera &amp; %d\" />%s"
                      "\t\t<Comment>entry %d of the generated list</Comment>%s"
                      "\t</AlarmAction>%s",
                      entry % 7, lineEnd, entry % 1920, entry % 1080, entry, lineEnd, entry, lineEnd, lineEnd);
        text += line;
    }
    text += "</DeviceConfig>";
    text += lineEnd;
    return text;
}

const std::size_t kSize = 1024 * 1024;

const std::string& documentText(bool crlf)
{
    static const std::string lf = makeDocument("\n", kSize);
    static const std::string crlfText = makeDocument("\r\n", kSize);
    return crlf ? crlfText : lf;
}

void BM_TinyXml_ParsePrint(benchmark::State& state)
{
    const std::string& input = documentText(state.range(0) != 0);
    for (auto _ : state) {
        TiXmlDocument document;
        document.Parse(input.c_str());
        if (document.Error()) {
            state.SkipWithError(document.ErrorDesc());
            break;
        }
        TiXmlPrinter printer;
        printer.SetIndent("\t");
        printer.SetLineBreak("\n");
        document.Accept(&printer);
        std::string output(printer.CStr(), printer.Size());
        benchmark::DoNotOptimize(output.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(input.size()));
}

void BM_Layer_LoadMemSaveMem(benchmark::State& state)
{
    const std::string& input = documentText(state.range(0) != 0);
    for (auto _ : state) {
        DVXmlDocument document;
        if (!document.LoadMem(input.c_str())) {
            state.SkipWithError(document.ErrorDesc());
            break;
        }
        std::string output;
        document.SaveMem(output);
        benchmark::DoNotOptimize(output.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(input.size()));
}

// The domain-node road of the configuration-file managers: parse into a
// node (a copy of the root element) and print the node.
void BM_Layer_DomainXmlNode(benchmark::State& state)
{
    const std::string& input = documentText(state.range(0) != 0);
    for (auto _ : state) {
        SafePointer<DomainXmlNode> root;
        if (!DomainXmlNode::parseXmlString(input, root)) {
            state.SkipWithError("parse failed");
            break;
        }
        std::string output;
        DomainXmlNode::toXmlString(root, output);
        benchmark::DoNotOptimize(output.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(input.size()));
}

}  // namespace

// Argument: 0 = LF line ends, 1 = CR LF line ends.
BENCHMARK(BM_TinyXml_ParsePrint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Layer_LoadMemSaveMem)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Layer_DomainXmlNode)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
