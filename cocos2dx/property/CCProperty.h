#ifndef __CC_PROPERTY_H__
#define __CC_PROPERTY_H__

#include "CCObject.h"
#include <string>

NS_CC_BEGIN

class CCNode;

/**
 * One named attribute of a node that can be set from a value text and read
 * back as one. There is one shared, immutable object per property class;
 * nodes only keep pointers to them.
 */
class CC_DLL CCProperty
{
public:
    /** The default text of a property that has no default. */
    static const char* const kNoDefault;

    CCProperty(const std::string& name, const std::string& description, const std::string& defaultValue);
    virtual ~CCProperty();

    virtual std::string getDescription();
    virtual std::string getName();
    /** The node's current value as a value text. */
    virtual std::string getValue(CCNode* pNode) = 0;
    /** Reads the value text and applies it to the node; the owner is whoever sets it (or NULL). */
    virtual void setValue(CCNode* pNode, std::string value, CCObject* pOwner) = 0;
    /** True when getValue equals the default text byte for byte. */
    virtual bool isDefault(CCNode* pNode);
    virtual std::string getDefaultValue();

    /** The name without a copy, for table look-ups. */
    const std::string& name() const { return m_name; }

private:
    const std::string m_name;
    const std::string m_description;
    const std::string m_defaultValue;

    CCProperty(const CCProperty&);
    CCProperty& operator=(const CCProperty&);
};

NS_CC_END

#endif // __CC_PROPERTY_H__
