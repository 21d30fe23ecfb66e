/*
 * Checks how TiXmlDocument::LoadBuffer reads a byte buffer of a given length. It stops at the
 * first zero byte and turns CRLF and bare CR into LF. On a parse error it keeps the elements read
 * before the error, and the document can then be loaded again. A byte that does not start valid
 * UTF-8 is re-encoded, and the markup after it is still read.
 */
#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "xml/TinyXml.h"

namespace {

// The buffer is copied into an allocation of exactly its length, so a read
// past the length is caught.
bool Load(vexotinyxml::TiXmlDocument& document, const std::string& text)
{
    // No room is left for a zero terminator, so the parser must stop at the given length.
    std::unique_ptr<char[]> exact(new char[text.size()]);
    memcpy(exact.get(), text.data(), text.size());
    return document.LoadBuffer(exact.get(), text.size());
}

// Returns an empty string when there is no root element or it has no text, so a failed load
// compares cleanly.
std::string FirstText(vexotinyxml::TiXmlDocument& document)
{
    const TiXmlElement* element = document.FirstChildElement();
    const char* text = element ? element->GetText() : nullptr;
    return text ? text : "";
}

TEST(XmlBufferTest, ReadsWithinTheGivenLength)
{
    vexotinyxml::TiXmlDocument document;
    EXPECT_TRUE(Load(document, "<a>text</a>"));
    EXPECT_EQ("text", FirstText(document));

    // The text ends at the first zero byte.
    EXPECT_TRUE(Load(document, std::string("<a>x</a>\0<b>", 12)));
    // The length of 12 keeps the zero byte and <b> in the buffer. Only <a> is read, because the
    // zero at index 8 ends the text.
    EXPECT_EQ(nullptr, document.FirstChildElement()->NextSiblingElement());

    // A null buffer fails even though a nonzero length is given.
    EXPECT_FALSE(document.LoadBuffer(nullptr, 10));
    EXPECT_FALSE(Load(document, ""));
}

TEST(XmlBufferTest, LineEndsBecomeLineFeeds)
{
    vexotinyxml::TiXmlDocument document;
    // The value holds CRLF, a bare CR and a bare LF. Each becomes one LF.
    ASSERT_TRUE(Load(document, "<a v=\"1\r\n2\r3\n4\" />"));
    EXPECT_STREQ("1\n2\n3\n4", document.FirstChildElement()->Attribute("v"));
}

TEST(XmlBufferTest, ErrorKeepsTheNodesBeforeIt)
{
    vexotinyxml::TiXmlDocument document;
    // The unclosed "<c" at the end makes the load fail, after <a> and <b> were complete.
    EXPECT_FALSE(Load(document, "<a>one</a><b>two</b><c"));
    EXPECT_TRUE(document.Error());
    const TiXmlElement* a = document.FirstChildElement();
    ASSERT_NE(nullptr, a);
    EXPECT_STREQ("a", a->Value());
    ASSERT_NE(nullptr, a->NextSiblingElement());
    EXPECT_STREQ("b", a->NextSiblingElement()->Value());

    // A document can be loaded again after an error.
    EXPECT_TRUE(Load(document, "<z />"));
    EXPECT_STREQ("z", document.FirstChildElement()->Value());
    // Reloading drops <a> and <b> from the failed load, so <z> has no sibling.
    EXPECT_EQ(nullptr, document.FirstChildElement()->NextSiblingElement());
}

TEST(XmlBufferTest, BrokenUtf8NeverSwallowsTheMarkupAfterIt)
{
    struct Case
    {
        std::string text;
        const char* first; // the first element's attribute v
        bool complete;     // a second element <b v="2" /> follows and is read
    } cases[] = {
        {"<a v=\"x\xe5\" /><b v=\"2\" />", "x\xc3\xa5", true},
        {"<a v=\"\xe5\x90\" /><b v=\"2\" />", "\xc3\xa5\x90", true},
        {"<a v=\"\xf0\x9f\x98\x80\xe5\x90\x8d\" /><b v=\"2\" />", "\xf0\x9f\x98\x80\xe5\x90\x8d", true},
        {"<a v=\"\xe5\" /><b v=\"\xf4", "\xc3\xa5", false},
    };
    // A lone \xe5 comes back as \xc3\xa5 and a following \x90 is kept as is, while complete
    // multi-byte sequences pass unchanged. In the last case the text ends inside <b>'s value, so
    // the load fails but <a> is still read.
    for (const Case& c : cases) {
        vexotinyxml::TiXmlDocument document;
        EXPECT_EQ(c.complete, Load(document, c.text)) << c.text;
        const TiXmlElement* a = document.FirstChildElement();
        ASSERT_NE(nullptr, a) << c.text;
        ASSERT_NE(nullptr, a->Attribute("v")) << c.text;
        EXPECT_STREQ(c.first, a->Attribute("v")) << c.text;
        const TiXmlElement* b = a->NextSiblingElement();
        // Only complete cases check <b>, since in the truncated case its value is cut off.
        if (c.complete) {
            ASSERT_NE(nullptr, b) << c.text;
            EXPECT_STREQ("2", b->Attribute("v"));
        }
    }
}

} // namespace
