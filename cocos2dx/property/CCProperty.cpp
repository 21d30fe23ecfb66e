/*
 * Stores the immutable name, description and default text of a property; isDefault calls the
 * subclass's getValue through the virtual table and compares that text with the default.
 */
#include "CCProperty.h"

NS_CC_BEGIN

const char* const CCProperty::kNoDefault = "unkown";

CCProperty::CCProperty(const std::string& name, const std::string& description, const std::string& defaultValue)
    : m_name(name), m_description(description), m_defaultValue(defaultValue)
{
}

CCProperty::~CCProperty() {}

std::string CCProperty::getDescription()
{
    return m_description;
}

std::string CCProperty::getName()
{
    return m_name;
}

bool CCProperty::isDefault(CCNode* pNode)
{
    return getValue(pNode) == m_defaultValue;
}

std::string CCProperty::getDefaultValue()
{
    return m_defaultValue;
}

NS_CC_END
